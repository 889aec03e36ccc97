// The configuration editor's own kinds of field.
#pragma once

#include "lib/suite/config.h"
#include "shell/widgets/form_fields.h"

namespace shell {

constexpr int kAbove65000 = 314;

// Shows a text in more cells than can be typed, for what is stored to be seen whole.
TextStyle InCells(int count);

// An entry that is not valid is refused also by the keys that would only move on.
Field HoldingFocus(Field field);

Field YesNo(Place place, Help help, NumberBinding value);

// A choice that knows only Space, Enter, Esc and the arrows.
Field Selector(Place place, Help help, NumberBinding value, ChoiceRules rules);

Field Count(Place place, Help help, NumberBinding value, NumberRules rules);

// A file list's name: none that another list has, nor one of the suite's own files, which the list
// would write over. A group list may have none at all.
enum class Needed { Yes, No };
Field ListName(Place place, Help help, PaddedText<12>& name, const ConfigRecord& config,
               const Form& form, Needed needed = Needed::Yes);
Field OptionalName(Place place, Help help, TextBinding name, int width);

// The colour chart. The value is for the page to paint.
Field ColourChoice(Place place, Help help, NumberBinding colour, std::function<void()> redraw);

struct DirectoryRules {
  int blankRefusal = 0;  // without one, a blank entry becomes the fallback
  std::function<std::string()> fallback;

  // The sysop has to confirm a directory without this file.
  std::string_view expectedFile, expectedName;
};

// The directory must exist. The form is where it says why not.
Field Directory(Place place, Help help, TextBinding path, const Form& form, DirectoryRules rules);

Field BannerFile(Place place, Help help, TextBinding path);
Field HeaderStyle(Place place, Help help, TextBinding style, const Form& form);
Field GroupLetters(Place place, Help help, TextBinding letters, std::string whenEmpty);

}  // namespace shell
