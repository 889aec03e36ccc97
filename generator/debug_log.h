// ORVANTA.DBG, which records every step of a run when the sysop has switched it on.
#pragma once

#include <optional>

#include "lib/dos/checked_files.h"
#include "lib/suite/log.h"
#include "lib/text/record_text.h"
#include "lib/text/text_writer.h"

namespace generator {

constexpr std::string_view kDebugLogFile = "ORVANTA.DBG";

// Until it is opened, it takes everything and writes nothing.
class DebugLog {
 public:
  void Open(std::string_view productDir) {
    file_.emplace(OrFail(OpenForAppending(JoinPath(productDir, kDebugLogFile)), {}, productDir,
                         kDebugLogFile));
    *file_ << LogRunHeading(Today(), " Orvanta program debug log v1.00ß");
  }

  bool IsOn() const { return file_.has_value(); }

  // Texts and numbers, which are put together only when the log is on. Some calls come once for
  // every file, so the test stays where it can be seen from the call.
  template <class... Pieces>
  void WriteDebugLine(const Pieces&... pieces) {
    if (file_) [[unlikely]]
      Write(pieces...);
  }

  void Flush() {
    if (file_) file_->Flush();
  }

  void Close() {
    if (file_) file_->Close();
    file_.reset();
  }

 private:
  template <class... Pieces>
  [[gnu::noinline]] void Write(const Pieces&... pieces) {
    *file_ << LogLine(Now().time, (TextOf(pieces) + ...));
  }

  static std::string TextOf(std::string_view text) { return std::string(text); }
  static std::string TextOf(int64_t number) { return Decimal(number); }
  static std::string TextOf(const RecordText& text) { return text.Text(); }

  std::optional<TextWriter> file_;
};

}  // namespace generator
