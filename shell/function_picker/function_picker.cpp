/*
 * Lets the sysop choose a maintenance function from a list and returns the command text for it.
 * The option texts come from the language file, and the command's word is cut from the start of
 * the chosen text, so wording and position in that file both matter. MiscFunctionPicker runs the
 * key loop and leaves it to CommandFor to ask for a missing argument or refuse the option.
 */
#include "shell/function_picker/function_picker.h"

#include "lib/suite/shared_files.h"
#include "lib/text/strings.h"
#include "lib/text/text_file.h"
#include "lib/ui/field_editor.h"
#include "lib/ui/keyboard.h"
#include "platform/file_system.h"
#include "shell/widgets/chrome.h"

namespace shell {
namespace {

// Each option is a language line that begins with the function's word. The last five are fixed.
constexpr int kOptions = 17, kFirstOptionLine = 81;
enum Option { kStatistics = 13, kTrimLog, kListUploads, kViewUploads, kExportUploads };

constexpr Rect kFrame{4, 11, 22, 70};

// The answer starts at column 24, so rightEdge is 26 + width in each prompt: 35 cells give 61.
struct Prompt {
  std::string_view help, label;
  int rightEdge;
  int width;
  Filter filter;
  std::string_view start;
  bool (*accepts)(std::string_view answer);
};

// The order is compared as text, which works because the field is one character wide; at two, "12"
// would pass as lying between "1" and "5". An empty answer sorts before "1" and is refused.
constexpr Prompt kSortOrder{
    .help = "Select Order for Stats list [1 - 5]. Refer to manual for help on values",
    .label = " Data sort order:",
    .rightEdge = 27,
    .width = 1,
    .filter = Filter::Digits,
    .start = "1",
    .accepts = [](std::string_view order) { return order >= "1" && order <= "5"; },
};

constexpr Prompt kDaysToKeep{
    .help = "Discard any log entries older than how many days?",
    .label = " Trim older than:",
    .rightEdge = 29,
    .width = 3,
    .filter = Filter::Digits,
    .start = "7",
    .accepts = [](std::string_view) { return true; },
};

constexpr Prompt kUserName{
    .help = "Type the full name of user whose uploads are to be dumped to UPLDLIST.DAT",
    .label = " Dump user name :",
    .rightEdge = 61,
    .width = 35,
    .filter = Filter::Any,
    .accepts = [](std::string_view name) { return !Contains(name, '_') && !Contains(name, "  "); },
};

// Only Enter on a good answer leaves it.
std::string Ask(const Prompt& prompt) {
  constexpr Attribute kText = Colours(Yellow, Green);
  const Popup box({3, 4, 5, prompt.rightEdge}, BoxStyle::Single, Colours(White, Green), kText);
  PrintAt(prompt.label, 4, 5, kText);
  ShowStatus(prompt.help);
  // Declared outside the loop, so a refused answer stays in the field to be corrected.
  std::string answer(prompt.start);
  const FieldFormat field{4, 24, prompt.width, kText, prompt.filter, Casing::Capitals};
  while (EditField(answer, field) != kEnter || !prompt.accepts(answer)) continue;
  ShowStatus("");
  return answer;
}

// Nothing when the option cannot be run.
std::optional<std::string> CommandFor(int option, const std::string& text,
                                      std::string_view productDir) {
  // The function's word is taken as exactly five characters here, followed by a space and the
  // answer.
  if (option == kStatistics) return text.substr(0, 5) + ' ' + Ask(kSortOrder);
  if (option == kTrimLog) return text.substr(0, 5) + ' ' + Ask(kDaysToKeep);
  if (option == kListUploads) return "U=" + Ask(kUserName);
  // These two work on an uploads list that must already exist, so they are refused before anything
  // is run.
  if ((option == kViewUploads || option == kExportUploads) &&
      !FileExists(JoinPath(productDir, kUploadsFile))) {
    // Saved before the notice is shown, so that the status row can be put back when this block is
    // left.
    const SavedRegion status({kStatusRow, 1, kStatusRow, kScreenColumns});
    PlayTune(Tune::Refusal);
    ShowNotice(" UPLDLIST./DAT does not exist. Run ORVMISC /U=xxxx first! ", 6, 5,
               "Press any key to continue");
    return std::nullopt;
  }
  // The word may take up to nine cells: "NEWS" padded with spaces comes out as "NEWS". Description
  // text must not begin within those cells, or it would become part of the command.
  return TrimRight(text.substr(0, 9));
}

Lines ReadOptionTexts(std::string_view productDir) {
  const LanguageFile language(productDir, CallSite{10}, "Orvanta.Lng");
  Lines texts;
  for (int i = 0; i < kOptions; ++i) {
    // The frame is 58 cells wide inside, and DrawOptions puts a space in front, which leaves 57.
    texts.push_back(language.Line(kFirstOptionLine + i, CallSite{18}).substr(0, 57));
  }
  return texts;
}

void DrawOptions(const Lines& optionText, int currentOption) {
  for (int option = 1; option <= kOptions; ++option) {
    // Padded to the full inner width, so that the highlight forms a whole bar and the next drawing
    // covers it completely.
    PrintAt(Pad(' ' + optionText[option - 1], kFrame.Inside().Width()), kFrame.top + option,
            kFrame.left + 1, option == currentOption ? Colours(Black, LightGrey) : LightGrey);
  }
}

}  // namespace

std::string MiscFunctionPicker(std::string_view productDir) {
  const ShadowedWindow window(kFrame);
  const Lines optionText = ReadOptionTexts(productDir);
  ShowMemoryFigures();
  int currentOption = 1;
  while (true) {
    DrawOptions(optionText, currentOption);
    switch (WaitKey()) {
      case kDown: currentOption = currentOption == kOptions ? 1 : currentOption + 1; break;
      case kUp: currentOption = currentOption == 1 ? kOptions : currentOption - 1; break;
      case kHome: currentOption = 1; break;
      case kEnd: currentOption = kOptions; break;
      case kEsc: return "";
      case kEnter:
        // This case has to stay last: C++ does not allow a later label to jump past the
        // initialisation of `command`.
        const auto command = CommandFor(currentOption, optionText[currentOption - 1], productDir);
        if (command) return *command;
        // A refused option leads back to the list, with the bar on the first line again.
        currentOption = 1;
    }
  }
}

}  // namespace shell
