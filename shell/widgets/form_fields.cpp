/*
 * Turns a value, reached through a Binding, into a Field that a Form can show and edit. The
 * builders at the end pack the binding and its rules into two functions: one gives the text to
 * paint, the other runs the edit. An edit reads a key, has form.Obey turn it into a Step and
 * returns that step to its caller; texts and choices keep editing while it is Resume. Stores go
 * through Binding::Store or are compared with the starting value, so that an unchanged value is
 * not noted as a change.
 */
#include "shell/widgets/form_fields.h"

#include "lib/text/numbers.h"
#include "lib/text/strings.h"
#include "lib/ui/painting.h"
#include "shell/widgets/flag_editor.h"

namespace shell {
namespace {

int EditEntry(Form& form, const Field& field, const TextRules& rules) {
  const auto [row, column] = field.place;
  // A value may be shown wider than it is edited.
  field.Paint(Blanks(rules.style(form.entry).size()), form.valueColour);
  const SavedRegion underBrackets({row, column - 1, row, column + rules.width + 1});
  const int key =
      EditField(form.entry, {row, column, rules.width, form.focusColour, rules.filter, rules.casing,
                             form.keys.contains(kCtrlF10) ? kCtrlF10 : 0});
  // The editor's own code for going back becomes Shift+Tab, so that Obey is given a key like any
  // other.
  return key == kPreviousField ? kShiftTab : key;
}

// Without isValid every entry passes. A refusal of 0 means there is no line to show, only the
// tune.
bool PassesCheck(const Form& form, const TextRules& rules) {
  if (!rules.isValid || rules.isValid(form.entry)) return true;
  PlayTune(Tune::Refusal);
  if (rules.refusal) form.showHelp({rules.refusal});
  return false;
}

Step EditText(Form& form, const Field& field, const TextBinding& value, const TextRules& rules) {
  const std::string stored = TrimBlanks(value.get());
  // Set once, before the loop: after a refusal or a Resume the editor goes on with what was typed.
  form.entry = stored;
  while (true) {
    const int key = EditEntry(form, field, rules);
    field.Paint(rules.style(form.entry), form.valueColour);
    const Step step = form.Obey(key, field, form.typedKeys);

    // With a width of 30, an untouched text of 40 characters is kept whole; once edited, it is
    // checked and stored like any other.
    const bool isKeptWhole = form.entry == stored && std::ssize(stored) > rules.width;
    const bool stores = step.kind == Step::Accept && !isKeptWhole;
    if (!isKeptWhole && (stores || step.needsValidEntry) && !PassesCheck(form, rules)) continue;
    if (stores) {
      if (rules.prepare && !rules.prepare(form.entry)) continue;
      // Compared with the trimmed text. Store compares with the untrimmed one, and would rewrite a
      // value just for its outer blanks.
      if (form.entry != stored) value.Store(form.entry, form);
      // Painted from the value, since prepare may have changed the entry.
      field.Paint(field.text(), form.valueColour);
    }
    if (step.kind != Step::Resume) return step;
    form.showHelp(field.help);
  }
}

bool IsListed(int64_t choice, const ChoiceRules& rules) {
  return choice >= 0 && choice < std::ssize(rules.texts);
}

// An unlisted value is padded to the length of the first text, so texts must not be empty.
std::string ChoiceText(int64_t choice, const ChoiceRules& rules) {
  return IsListed(choice, rules) ? rules.texts[choice] : Pad(rules.unknown, rules.texts[0].size());
}

std::optional<int64_t> ChoiceByKey(int key, int64_t choice, const ChoiceRules& rules) {
  if (rules.keepsUnknown && !IsListed(choice, rules)) return std::nullopt;
  // With three texts Space goes 0, 1, 2, 0; an unlisted 200 goes to 0.
  if (key == kSpace) return IsListed(choice + 1, rules) ? choice + 1 : 0;
  const size_t letter = key > 0 ? rules.letters.find(UpperCase(key)) : rules.letters.npos;
  if (letter == rules.letters.npos) return std::nullopt;
  // The letter's place is the value itself. EditChoice uses it as an index, so there must be a
  // text for each letter.
  return letter;
}

Step EditChoice(Form& form, const Field& field, const NumberBinding& value,
                const ChoiceRules& rules) {
  // Kept from before the first key, because storesAtOnce overwrites the value while the field is
  // still being edited.
  const int64_t started = value.get();
  int64_t choice = started;
  std::string shown = ChoiceText(choice, rules);
  for (Attribute colour = form.focusColour;;) {
    field.Paint(shown, colour);
    const int key = WaitKey();
    if (rules.losesFocusColour && key != kF1) {
      colour = key == kEsc ? form.focusColour : form.valueColour;
    }
    if (const auto picked = ChoiceByKey(key, choice, rules)) {
      choice = *picked;
      shown = (rules.steppedTexts.empty() ? rules.texts : rules.steppedTexts)[choice];
      if (rules.storesAtOnce) value.set(choice);
      continue;
    }
    // A switch flipped and flipped back is no change. Marked before the command, which may ask
    // whether to save before it paints another page or another record.
    if (rules.storesAtOnce && value.get() != started) form.noteChange();
    field.Paint(rules.dropsShownChoice ? field.text() : shown, form.valueColour);
    const Step step = form.Obey(key, field, form.singleKeys);
    if (step.kind == Step::Accept) {
      // Where storesAtOnce has already set the value, Store finds it equal and does nothing.
      value.Store(choice, form);
      field.Paint(field.text(), form.valueColour);
    }
    if (step.kind != Step::Resume) return step;
    form.showHelp(field.help);
  }
}

Step EditFlags(Form& form, const Field& field, FlagSets& flags, int editorColumn) {
  field.Paint(field.text(), form.focusColour);
  const int key = WaitKey();
  if (key != kIns) {
    field.Paint(field.text(), form.valueColour);
    return form.Obey(key, field, form.singleKeys);
  }
  // The editor works on a copy, so that Store can tell whether anything changed and note it only
  // then.
  FlagSets edited = flags;
  FlagEditor(edited, field.place.row, editorColumn, form.valueColour, form.focusColour);
  Binding<FlagSets>(flags).Store(edited, form);
  return kRestart;
}

}  // namespace

Field Text(Place place, Help help, TextBinding value, TextRules rules) {
  if (!rules.style) {
    // Captures copies of the width and casing, as the style outlives this call. A secret shows one
    // star for each character.
    rules.style = [width = rules.width, casing = rules.casing](const std::string& text) {
      return Fit(casing == Casing::Secret ? Repeat('*', text.size()) : text, width);
    };
  }
  return {place, help, [=] { return rules.style(value.get()); },
          [=](Form& form, const Field& field) { return EditText(form, field, value, rules); }};
}

// A text field underneath: the entry is checked against the range, then rewritten in plain
// decimal, then put to approve, and only then stored.
Field Number(Place place, Help help, NumberBinding value, NumberRules rules) {
  return Text(place, help,
              {[=] { return Decimal(value.get()); },
               [=](const std::string& entry) { value.set(WholeValue(entry)); }},
              {.width = rules.digits,
               .filter = Filter::Digits,
               .isValid =
                   [=](std::string_view entry) {
                     return WholeValue(entry) >= rules.min && WholeValue(entry) <= rules.max;
                   },
               .refusal = rules.refusal,
               .prepare =
                   [=](std::string& entry) {
                     entry = Decimal(WholeValue(entry));  // "007" is no change from "7"
                     return !rules.approve || rules.approve(WholeValue(entry));
                   },
               .style = rules.style});
}

Field Choice(Place place, Help help, NumberBinding value, ChoiceRules rules) {
  return {place, help, [=] { return ChoiceText(value.get(), rules); },
          [=](Form& form, const Field& field) { return EditChoice(form, field, value, rules); }};
}

std::string FlagSummary(const FlagSets& flags) {
  const auto allAre = [&](uint8_t set) { return std::ranges::count(flags, set) == ssize(flags); };
  // Sets of FFh, FFh, 01h and 00h are mixed and give blanks, which also wipe an earlier summary.
  return Pad(allAre(0xFF) ? "All ON" : allAre(0) ? "All OFF" : "", 12);
}

Field Flags(Place place, Help help, FlagSets& flags, int editorColumn) {
  // The flags are captured by reference, so that painting and editing reach the record and not a
  // copy.
  return {place, help, [&flags] { return FlagSummary(flags); },
          [&flags, editorColumn](Form& form, const Field& field) {
            return EditFlags(form, field, flags, editorColumn);
          }};
}

}  // namespace shell
