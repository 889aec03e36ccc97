// The kinds of field, each bound to what it edits. That must outlive the form.
#pragma once

#include "lib/dos/fields.h"
#include "lib/host/system.h"
#include "lib/ui/field_editor.h"
#include "shell/widgets/form.h"

namespace shell {

// A field of a record, or a pair of functions.
template <class T>
struct Binding {
  std::function<T()> get;
  std::function<void(const T&)> set;

  Binding(decltype(get) getter, decltype(set) setter) : get(getter), set(setter) {}

  template <class Stored>
  requires std::is_convertible_v<Stored, T> Binding(Stored& stored)
      : get([&stored] { return stored; }), set([&stored](const T& value) { stored = value; }) {}

  template <class Stored>
  requires requires(Stored stored) { stored.Text(); }
  Binding(Stored& stored)
      : get([&stored] { return stored.Text(); }),
        set([&stored](const T& value) { stored.Set(value); }) {}

  // Leaves the bytes alone when the value is the same.
  void Store(const T& value, const Form& form) const {
    if (value == get()) return;
    set(value);
    form.noteChange();
  }
};

using TextBinding = Binding<std::string>;
using NumberBinding = Binding<int64_t>;

// 1 when the switch is on, else 0.
template <class Record>
NumberBinding Bit(Flag<Record> flag, Record& record) {
  return {[flag, &record] { return flag(record); },
          [flag, &record](int64_t on) { flag.Set(record, on); }};
}

using TextStyle = std::function<std::string(const std::string&)>;

struct TextRules {
  int width;
  Filter filter = Filter::Any;
  Casing casing = Casing::CapitalFirst;

  // An entry that is not valid gets the bell, and the language line if there is one.
  std::function<bool(std::string_view)> isValid;
  int refusal = 0;

  // The last step before storing. It may change the entry, or say why not and give false.
  std::function<bool(std::string&)> prepare;

  // How a value or an entry is shown outside the editor; without it, in the field's width.
  TextStyle style;
};

// A stored text longer than the field is neither checked nor stored until something is typed.
Field Text(Place place, Help help, TextBinding value, TextRules rules);

struct NumberRules {
  int digits;
  int64_t min = 0, max = INT64_MAX;
  int refusal = 0;
  TextStyle style;

  // A further test, just before storing. It says itself why not.
  std::function<bool(int64_t)> approve;
};

Field Number(Place place, Help help, NumberBinding value, NumberRules rules);

struct ChoiceRules {
  std::vector<std::string> texts;         // of the values from 0 on, all of one length
  std::vector<std::string> steppedTexts;  // once a key has changed the choice, if they differ
  std::string unknown;                    // of any other value; blanks without it
  std::string_view letters;               // capitals that pick the values directly
  bool keepsUnknown = false;              // Space does not lead away from such a value
  bool storesAtOnce = false;              // rather than on Accept
  bool dropsShownChoice = false;          // left without Accept, it shows the stored value again
  bool losesFocusColour = false;          // at the first key but F1; Esc gives it back
};

// Space steps to the next value.
Field Choice(Place place, Help help, NumberBinding value, ChoiceRules rules);

// Stores at each Space.
inline Field Toggle(Place place, Help help, NumberBinding value,
                    std::vector<std::string> texts = {"No ", "Yes"}) {
  return Choice(place, help, value, {.texts = texts, .storesAtOnce = true});
}

// Twelve characters: "All ON", "All OFF", or blanks for a mixed set.
std::string FlagSummary(const FlagSets& flags);

// Ins opens the flag editor, with its corner in the field's row.
Field Flags(Place place, Help help, FlagSets& flags, int editorColumn);

}  // namespace shell
