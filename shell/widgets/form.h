// A form: a table of fields, and tables of what the keys do. One loop runs them all.
// The kinds of field are in form_fields.h.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "lib/ui/keyboard.h"

namespace shell {

// What a key leads to.
struct Step {
  enum Kind {
    Resume,   // go on with the entry as it is
    Restart,  // the same field again, from its stored value
    Accept,   // check and store the entry, then the next field
    Next,     // this and the rest store nothing
    Previous,
    Jump,
    Leave,
    AsOtherKey,  // whatever the tables say for kOtherKey
  };

  Kind kind;
  int field = 0;  // of a jump, from 1
  bool needsValidEntry = false;

  // So that a plain step can stand in a key table.
  Step operator()() const { return *this; }
};

constexpr Step kResume{Step::Resume}, kRestart{Step::Restart}, kAccept{Step::Accept};
constexpr Step kNext{Step::Next}, kPrevious{Step::Previous}, kLeave{Step::Leave};
constexpr Step kAsOtherKey{Step::AsOtherKey};
constexpr Step JumpTo(int field) { return {Step::Jump, field}; }

// In a typed field, an entry that is not valid is refused in place of the step.
constexpr Step IfValid(Step step) { return {step.kind, step.field, true}; }

using Command = std::function<Step()>;
using KeyTable = std::map<int, Command>;

// In a key table: every key that no table names.
constexpr int kOtherKey = 0;

// For the status row: a language line, a text, or a line with the text laid over it at the column.
struct Help {
  int line = 0;
  std::string text;
  int column = 1;
};

struct Place {
  int row, column;
};

struct Form;

struct Field {
  Place place;
  Help help;

  // The stored value as it is shown.
  std::function<std::string()> text;

  // Reads keys until they lead to something other than Resume. It has done the storing when it
  // gives Accept.
  std::function<Step(Form&, const Field&)> edit;

  KeyTable keys;                    // these hold over the form's
  std::function<bool()> isOffered;  // when it says no, the field is passed over

  Field On(int key, Command command) &&;
  Field Across(int field) &&;  // where Left and Right lead
  Field OnlyIf(std::function<bool()> condition) &&;

  void Paint(std::string_view shown, Attribute attribute) const;
};

struct Form {
  std::vector<Field> fields;
  Attribute valueColour, focusColour;

  KeyTable keys;        // in all fields
  KeyTable typedKeys;   // in text and number fields; Shift-Tab is kShiftTab here too
  KeyTable singleKeys;  // in the fields that read one key at a time

  std::function<void(const Help&)> showHelp;
  std::function<void()> noteChange;  // called after every store that has changed a value

  bool endsAfterLastField = false;  // rather than going round

  // What has been typed in the current field. A command may change it.
  std::string entry;

  // Runs the command of the key. One that no table provides for gives Resume.
  Step Obey(int key, const Field& field, const KeyTable& keysOfKind) const;
};

void ShowValues(const Form& form);

// Starts in the first field.
void RunForm(Form& form);

}  // namespace shell
