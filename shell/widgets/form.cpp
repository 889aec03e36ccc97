#include "shell/widgets/form.h"

#include "lib/ui/console.h"
#include "lib/ui/painting.h"

namespace shell {

Field Field::On(int key, Command command) && {
  keys[key] = std::move(command);
  return std::move(*this);
}

Field Field::Across(int field) && {
  return std::move(*this).On(kLeft, JumpTo(field)).On(kRight, JumpTo(field));
}

Field Field::OnlyIf(std::function<bool()> condition) && {
  isOffered = std::move(condition);
  return std::move(*this);
}

void Field::Paint(std::string_view shown, Attribute attribute) const {
  PrintAt(shown, place.row, place.column, attribute);
}

Step Form::Obey(int key, const Field& field, const KeyTable& keysOfKind) const {
  for (int wanted : {key, kOtherKey}) {
    for (const KeyTable* table : {&field.keys, &keysOfKind, &keys}) {
      const auto found = table->find(wanted);
      if (found == table->end()) continue;
      if (const Step step = found->second(); step.kind != Step::AsOtherKey) return step;
      break;
    }
  }
  return kResume;
}

void ShowValues(const Form& form) {
  for (const Field& field : form.fields) {
    if (field.text) field.Paint(field.text(), form.valueColour);
  }
}

void RunForm(Form& form) {
  const int count = form.fields.size();
  Step step = kNext;
  for (int current = 0; current < count;) {
    const Field& field = form.fields[current];
    if (!field.isOffered || field.isOffered()) {
      SetCursorShape(CursorShape::Hidden);
      form.showHelp(field.help);
      step = field.edit(form, field);
    } else if (step.kind != Step::Previous) {
      step = kNext;
    }
    switch (step.kind) {
      case Step::AsOtherKey:
      case Step::Resume:
      case Step::Restart: break;
      case Step::Accept:
      case Step::Next:
        if (++current == count && !form.endsAfterLastField) current = 0;
        break;
      case Step::Previous: current = (current + count - 1) % count; break;
      case Step::Jump: current = step.field - 1; break;
      case Step::Leave: return;
    }
  }
}

}  // namespace shell
