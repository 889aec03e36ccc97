// The four pages of the configuration editor, as tables of fields.
#pragma once

#include "shell/config/settings.h"
#include "shell/widgets/chrome.h"
#include "shell/widgets/form.h"

namespace shell {

struct Page {
  std::string name;
  std::vector<LineBlock> labels;
  std::vector<Field> fields;
  std::function<void()> paintExtras = [] {};  // what is neither a label nor a plain value
};

// The form is the one that will run the page; `redraw` is called when a colour has been chosen.
Page GeneralPage(ConfigRecord& config, const Form& form, const std::function<void()>& redraw);

// The form is the one that will run the page.
Page PathsPage(ConfigRecord& config, const Form& form);
Page ListsPage(ConfigRecord& config, const Form& form);
Page UpgradePage(Settings& settings, const Form& form);

}  // namespace shell
