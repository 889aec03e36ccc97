// Picks the recent runs out of the log's text, in constant memory whatever the log's size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace misc {

// Takes the log's bytes in order, in pieces of any size, and keeps the lines from the first run
// heading dated on or after a given day, each ending in CR LF. A line ends at CR LF or at either
// alone. The zero bytes at the end of the log, and an end-of-file character before them, are no
// text.
class RecentRuns {
 public:
  explicit RecentRuns(int64_t firstDay) : firstDay_(firstDay) {}

  void Take(std::string_view bytes);
  // After the last piece.
  void End();

  // What has been kept since this was last emptied. The caller writes it away and empties it.
  std::string& Kept() { return kept_; }

  int64_t LinesRead() const { return linesRead_; }
  // Those that do not begin with a blank.
  int64_t LinesKept() const { return linesKept_; }

 private:
  void TakeByte(char c);
  void ReleaseHeld();
  void TakeText(char c);
  void Decide();
  void EndLine();

  static constexpr char kEndOfFile = 26;

  const int64_t firstDay_;
  std::string start_, kept_;
  bool inLine_ = false, decided_ = false, accepted_ = false, afterReturn_ = false;
  bool heldEndOfFile_ = false;
  int64_t heldZeros_ = 0;
  int64_t linesRead_ = 0, linesKept_ = 0;
};

}  // namespace misc
