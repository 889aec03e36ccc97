// NEWS.TXT: a colour line, then items, each a header "/date/title" and the lines below it.
#pragma once

#include <functional>
#include <optional>

#include "misc/functions.h"

namespace misc {

struct ItemHeader {
  std::string date, title;

  // Such an item always shows today's date, and never expires.
  bool IsAlwaysNew() const { return UpperCase(date) == "*TODAY"; }
};

inline bool IsItemHeader(std::string_view line) { return line.starts_with('/'); }

// Nothing without the second "/".
std::optional<ItemHeader> ParseItemHeader(std::string_view line);

struct NewsFigures {
  int64_t read = 0, written = 0;
};

// Hands `work` the path of the news file, if there is one, and logs the `activity` around it.
void WorkOnNews(const Job& job, std::string_view activity, std::string_view completedActivity,
                const std::function<NewsFigures(const std::string& path)>& work);

void ComplainAboutNews(std::string_view message);

}  // namespace misc
