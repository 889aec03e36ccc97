/*
 * Builds the kinds of field that the configuration pages are made of, each by giving a general
 * text, choice or number field its own rules, or, for colours, an edit step of its own. Much of
 * the work sits in the `prepare` callbacks, which may rewrite what was typed, and which refuse it
 * by giving false after showing a message through the form. Several callbacks keep references to
 * the form, the config or the name being edited, so these must outlive the fields.
 */
#include "shell/config/config_fields.h"

#include "lib/dos/paths.h"
#include "lib/suite/reserved_names.h"
#include "lib/text/strings.h"
#include "lib/ui/colour_chart.h"
#include "lib/ui/console.h"
#include "platform/drives.h"
#include "platform/file_system.h"
#include "shell/widgets/chrome.h"

namespace shell {
namespace {

// Numbers of lines in the language file, handed to the form as a refusal or through showHelp.
constexpr int kBadFileName = 257, kBadHeaderStyle = 298;
constexpr int kNoSuchDirectory = 321, kUnusableDirectory = 322;
constexpr int kSuiteFileName = 323, kOtherListsName = 324;

constexpr int kPathWidth = 53, kStyleWidth = 74;
constexpr Attribute kWarning = Colours(Red, LightGrey);

bool CheckConfigDir(std::string& directory, const Form& form) {
  // Rewrites the caller's entry, even if it is then refused. With C as the current drive, a lone
  // backslash becomes "C:".
  directory = directory == "\\" ? std::string{CurrentDrive(), ':'} : WithoutBackslash(directory);
  const DosError error = DirExists(directory);
  if (!Failed(error)) return true;
  PlayTune(Tune::Mistake);
  if (error == DosError::InvalidDrive) {
    // Clears the row first, since the warning is printed straight onto it and an older, longer
    // text would show behind it.
    form.showHelp({});
    PrintAt("Drive " + directory.substr(0, 2) + " not found. Please specify a valid drive letter",
            kStatusRow, 1, kWarning);
  } else {
    form.showHelp({error == DosError::PathNotFound ? kNoSuchDirectory : kUnusableDirectory});
  }
  return false;
}

// Asks on the help row and leaves the question there; Directory puts the field's help back
// afterwards.
bool ConfirmsWithout(std::string_view missing, const Form& form) {
  PlayTune(Tune::Mistake);
  form.showHelp({});
  char answer = 'Y';
  const int key = AskYesNo(
      answer, std::string(missing) + " not found. Are you sure this is the correct directory? ",
      kStatusRow, 1, kWarning, Colours(Black, LightGrey));
  return key == kEnter || key == 'Y';
}

// Gives false for a text that looks like a keyword or a rule and is none.
bool ExpandHeaderStyle(std::string& style) {
  // A slash and a character stand for a whole rule: "/=" becomes a blank and 74 equals signs.
  // Anything after the second character is dropped, and a slash alone is refused.
  if (style.starts_with('/')) {
    if (style.size() == 1) return false;
    style = ' ' + Repeat(style[1], kStyleWidth);
  }
  // Text that starts with two stars is an ordinary header, not a keyword.
  if (!style.starts_with('*') || style.starts_with("**")) return true;
  // Only the four characters after the star count, so "*SBOX1" passes as SBOX, while "*BOX" and a
  // lone "*" are refused.
  return std::ranges::count(std::array{"SBOX", "DBOX", "LINE", "DLIN", "STAR"}, style.substr(1, 4));
}

TextRules NameRules(int width, std::function<bool(std::string_view)> isValid) {
  return {width, Filter::Name, Casing::Capitals, isValid, kBadFileName};
}

// Whether a list other than the one at `own` has the name.
bool IsOtherListsName(const ConfigRecord& config, const PaddedText<12>* own,
                      std::string_view name) {
  // The field's own entry is told apart by address, not by text, so `own` has to point into this
  // very config. The address of a copy would match none, and a name left unchanged would be
  // refused as its own duplicate.
  std::vector<const PaddedText<12>*> names = {&config.allFilesName, &config.newFilesName};
  for (const GroupListSetting& list : config.groupLists) names.push_back(&list.name);
  const std::string upper = UpperCase(name);
  return std::ranges::any_of(names, [&](const PaddedText<12>* other) {
    return other != own && UpperCase(other->Text()) == upper;
  });
}

}  // namespace

TextStyle InCells(int count) {
  return [count](const std::string& text) { return Fit(text, count); };
}

// The keys that move to another field do so through IfValid, so that a bad entry keeps the focus.
Field HoldingFocus(Field field) {
  for (int key : {kUp, kShiftTab}) field.keys[key] = IfValid(kPrevious);
  for (int key : {kDown, kTab}) field.keys[key] = IfValid(kNext);
  return field;
}

Field YesNo(Place place, Help help, NumberBinding value) {
  // "No " is padded to the length of "Yes", so that it covers the longer word when the value
  // changes.
  Field field = Choice(place, help, value,
                       {.texts = {"No ", "Yes"}, .letters = "NY", .losesFocusColour = true});
  for (int key : {kHome, kEnd, kLeft, kRight, kPreviousField}) field.keys[key] = kAccept;
  return field;
}

Field Selector(Place place, Help help, NumberBinding value, ChoiceRules rules) {
  Field field = Choice(place, help, value, rules);
  // Bound to a bare kResume, these keys do nothing on this field: they neither move on, turn the
  // page, show help nor save.
  for (int key : {kTab, kShiftTab, kPgUp, kPgDn, kF1, kF2, kF10}) field.keys[key] = kResume;
  return field;
}

Field Count(Place place, Help help, NumberBinding value, NumberRules rules) {
  // The rules are the function's own copy; a style set by the caller is replaced.
  rules.style = InCells(10);
  return Number(place, help, value, rules);
}

Field ListName(Place place, Help help, PaddedText<12>& name, const ConfigRecord& config,
               const Form& form, Needed needed) {
  // An empty name passes only where the list may go without one.
  TextRules rules = NameRules(12, [needed](std::string_view entry) {
    return (entry.empty() && needed == Needed::No) || ValidFileName(entry);
  });
  rules.prepare = [&config, &form, own = &name](std::string& entry) {
    // The first match decides. An empty entry is let through before the other tests, so several
    // optional lists can be blank without counting as duplicates, and a reserved name is reported
    // as such even if another list has it too.
    const int refusal = entry.empty()                          ? 0
                        : IsSuiteFileName(entry)               ? kSuiteFileName
                        : IsOtherListsName(config, own, entry) ? kOtherListsName
                                                               : 0;
    if (refusal == 0) return true;
    PlayTune(Tune::Refusal);
    form.showHelp({refusal});
    return false;
  };
  return Text(place, help, name, rules);
}

// Unlike ListName, this does not compare the name with the suite's files or with the other lists.
Field OptionalName(Place place, Help help, TextBinding name, int width) {
  return Text(place, help, name, NameRules(width, [](std::string_view entry) {
                return entry.empty() || ValidFileName(entry);
              }));
}

Field ColourChoice(Place place, Help help, NumberBinding colour, std::function<void()> redraw) {
  const auto edit = [=](Form& form, const Field& field) {
    constexpr Rect kChart{3, 10, 20, 45};
    SavedRegion covered(kChart);
    Locate(kChart.top, kChart.left);
    const auto picked = PickColour(colour.get(), Colours(White, Blue));
    // The chart is taken away before the answer is looked at, so both ways out find the page as it
    // was.
    covered.Restore();
    // Leaving the chart without a colour is passed on to the form as Esc.
    if (!picked) return form.Obey(kEsc, field, form.singleKeys);
    // Stored before the redraw, so that a page drawn in this colour already shows the new one.
    colour.Store(*picked, form);
    redraw();
    return kAccept;
  };
  return {.place = place, .help = help, .edit = edit};
}

Field Directory(Place place, Help help, TextBinding path, const Form& form, DirectoryRules rules) {
  const auto isValid = [=](std::string_view entry) {
    // A blankRefusal of 0 means that the field may be left blank.
    return !entry.empty() || !rules.blankRefusal;
  };
  const auto prepare = [=, &form](std::string& entry) {
    // A blank entry takes the fallback, which is not looked up on the disk.
    if (entry.empty()) {
      entry = rules.fallback();
      return true;
    }
    if (!CheckConfigDir(entry, form)) return false;
    // The directory has been tidied and found by now. A missing file only raises a question, as
    // the sysop may know better, and without an expected file there is nothing to ask.
    if (rules.expectedFile.empty() || FileExists(JoinPath(entry, rules.expectedFile))) return true;
    const bool confirmed = ConfirmsWithout(rules.expectedName, form);
    form.showHelp(help);
    return confirmed;
  };
  return HoldingFocus(
      Text(place, help, path,
           {kPathWidth, Filter::Any, Casing::Capitals, isValid, rules.blankRefusal, prepare}));
}

// The path is tidied but not looked up, so a file that does not exist yet can be named.
Field BannerFile(Place place, Help help, TextBinding path) {
  const auto prepare = [](std::string& entry) {
    entry = WithoutBackslash(entry);
    return true;
  };
  return Text(place, help, path,
              {.width = kPathWidth, .casing = Casing::Capitals, .prepare = prepare});
}

Field HeaderStyle(Place place, Help help, TextBinding style, const Form& form) {
  const auto prepare = [&form](std::string& entry) {
    if (ExpandHeaderStyle(entry)) return true;
    form.showHelp({kBadHeaderStyle});
    return false;
  };
  // Shown one cell wider than can be typed, since an expanded rule is a blank and 74 characters,
  // 75 in all.
  return Text(place, help, style,
              {.width = kStyleWidth,
               .casing = Casing::Capitals,
               .prepare = prepare,
               .style = InCells(kStyleWidth + 1)});
}

Field GroupLetters(Place place, Help help, TextBinding letters, std::string whenEmpty) {
  const auto prepare = [whenEmpty](std::string& entry) {
    if (entry.empty()) entry = whenEmpty;
    return true;
  };
  // Clearing the field stores `whenEmpty` in place of a blank; the width has room for each letter
  // of the alphabet once.
  return Text(
      place, help, letters,
      {.width = 26, .filter = Filter::Letters, .casing = Casing::Capitals, .prepare = prepare});
}

}  // namespace shell
