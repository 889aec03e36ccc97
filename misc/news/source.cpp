#include "misc/news/source.h"

#include "lib/suite/shared_files.h"
#include "lib/ui/keyboard.h"
#include "misc/common.h"
#include "platform/file_system.h"

namespace misc {

std::optional<ItemHeader> ParseItemHeader(std::string_view line) {
  const size_t slash = line.find('/', 1);
  if (slash == line.npos) return std::nullopt;
  std::string_view title = line.substr(slash + 1);
  if (title.ends_with('/')) title.remove_suffix(1);
  return ItemHeader{std::string(line.substr(1, slash - 1)), std::string(title)};
}

void WorkOnNews(const Job& job, std::string_view activity, std::string_view completedActivity,
                const std::function<NewsFigures(const std::string& path)>& work) {
  const auto log = [&job](const std::string& text) {
    job.log.WriteLogLine("■ NEWS: " + text + " news files", Echo::Yes);
  };
  log("Begin " + std::string(activity) + " of");
  const std::string path = JoinPath(job.config.productDir.Text(), kNewsFile);
  NewsFigures lines;
  if (!FileExists(path)) {
    ComplainAboutNews("! Unable to locate news file 'NEWS.TXT'");
  } else {
    lines = work(path);
  }
  log(Decimal(lines.read) + " lines read, " + Decimal(lines.written) + " lines written to");
  log("Completed " + std::string(completedActivity) + " of");
}

void ComplainAboutNews(std::string_view message) {
  PrintLine(message);
  PlayTune(Tune::Mistake);
}

}  // namespace misc
