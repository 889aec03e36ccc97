// What the forms of the two editors have in common.
#pragma once

#include "areaedit/browser.h"
#include "shell/widgets/form_fields.h"

namespace areaedit {

constexpr shell::Place Left(int row) { return {row, kLeftColumn}; }
constexpr shell::Place Right(int row) { return {row, kRightColumn}; }

// The colours and keys, as yet without fields. End leads to `endField`.
shell::Form AreaForm(AreaBrowser& editor, int endField);

// A text that shows as "[Unused]" while it is empty.
shell::TextRules NameRules(int width, Casing casing = Casing::CapitalFirst);

inline const shell::NumberRules kByteRules{.digits = 3, .max = UINT8_MAX};
inline const shell::NumberRules kLevelRules{.digits = 5, .max = 65000};

// An empty entry stores a blank.
shell::TextBinding Letter(char& letter);
bool IsGroupLetter(std::string_view entry);

// A choice that is stored as a pattern of bits in a flag byte.
shell::NumberBinding BitPatterns(uint8_t& flags, std::vector<uint8_t> patterns);

std::vector<std::string> Texts(std::span<const std::string_view> texts);

}  // namespace areaedit
