/*
 * Builds the parts that the area forms share: common keys, status help, text rules, and bindings
 * between fields and record bytes. The form's callbacks and the bindings hold references to the
 * editor or to the record, which must therefore outlive them and stay in place.
 */
#include "areaedit/area_form.h"

#include <numeric>

#include "lib/text/strings.h"

namespace areaedit {

using namespace shell;

Form AreaForm(AreaBrowser& editor, int endField) {
  const auto showHelp = [&editor] {
    editor.ShowHelp();
    return kAsOtherKey;
  };
  const auto save = [&editor] {
    editor.SaveArea();
    return kAsOtherKey;
  };
  // What was typed for one area must not be carried over to the next.
  const auto pickArea = [&editor] {
    editor.AskSaveChanges();
    editor.PickArea();
    return kRestart;
  };
  return {
      .valueColour = editor.config.textColour,
      .focusColour = editor.config.labelColour,
      .keys = {{kEnter, kAccept},
               {kDown, kNext},
               {kUp, kPrevious},
               {kEsc, kLeave},
               {kF1, showHelp},
               {kCtrlF10, save},
               {Alt('P'), pickArea}},
      .typedKeys = {{kTab, kNext}, {kShiftTab, kPrevious}},
      .singleKeys = {{kHome, JumpTo(1)}, {kEnd, JumpTo(endField)}},
      .showHelp =
          [&editor](const Help& help) {
            // A notice left by a save takes the place of one field's help, and the field after it
            // shows its own again.
            if (editor.ShowNotice()) return;
            help.line ? editor.ShowStatusLine(help.line) : ShowStatus(help.text);
          },
      .noteChange = [&editor] { editor.areaChanged = true; },
  };
}

TextRules NameRules(int width, Casing casing) {
  return {.width = width, .casing = casing, .style = [width](std::string_view text) {
            return Fit(text.empty() ? kUnused : text, width);
          }};
}

TextBinding Letter(char& letter) {
  return {[&letter] { return std::string(1, letter); },
          [&letter](const std::string& entry) { letter = entry.empty() ? ' ' : entry[0]; }};
}

bool IsGroupLetter(std::string_view entry) {
  return entry.size() == 1 && entry[0] >= 'A' && entry[0] <= 'Z';
}

NumberBinding BitPatterns(uint8_t& flags, std::vector<uint8_t> patterns) {
  // The mask is every bit that some pattern uses. With patterns 0, 0x20 and 0x40 it is 0x60: flags
  // 0x45 read as choice 2, and storing choice 1 gives 0x05 | 0x20 = 0x25, so the other bits
  // survive. Bits that match no pattern read as patterns.size().
  const int mask = std::accumulate(patterns.begin(), patterns.end(), 0, std::bit_or());
  return {[=, &flags] { return std::ranges::find(patterns, flags & mask) - patterns.begin(); },
          [=, &flags](int64_t choice) { flags = (flags & ~mask) | patterns[choice]; }};
}

std::vector<std::string> Texts(std::span<const std::string_view> texts) {
  return {texts.begin(), texts.end()};
}

}  // namespace areaedit
