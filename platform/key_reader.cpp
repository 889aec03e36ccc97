#include "platform/key_reader.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/code_page.h"
#include "platform/key_decoder.h"
#include "platform/terminal_modes.h"

namespace {

// A lone Esc must feel immediate; once a sequence has plainly begun, a slow line may take its time.
constexpr int kEscWait = 40, kSequenceWait = 500;

}  // namespace

// One byte at a time, so that what follows is left for a child program to read.
bool KeyReader::ReadByte(int milliseconds) {
  while (!ended_ && WaitForInput(milliseconds) == Waited::Input) {
    char byte;
    const ssize_t count = read(STDIN_FILENO, &byte, 1);
    if (count <= 0) {
      ended_ = count == 0 || (errno != EINTR && errno != EAGAIN);
      if (count < 0 && ended_) failure_ = LastSystemError();
      continue;
    }
    // CR LF is one Enter.
    if (std::exchange(afterReturn_, byte == '\r') && byte == '\n') continue;
    bytes_ += byte;
    return true;
  }
  return false;
}

std::optional<Key> KeyReader::Peek() {
  while (!next_ && (!bytes_.empty() || ReadByte(0))) {
    DecodedKey decoded = DecodeKey(bytes_, MoreBytes::MayCome);
    if (decoded.length == 0) {
      if (ReadByte(bytes_.back() == kEsc ? kEscWait : kSequenceWait)) continue;
      decoded = DecodeKey(bytes_, MoreBytes::WillNotCome);
    }
    bytes_.erase(0, decoded.length);
    next_ = decoded.key;
  }
  return next_;
}

std::optional<Key> KeyReader::Take() {
  Peek();
  return std::exchange(next_, std::nullopt);
}

Result<std::string> KeyReader::ReadLine() {
  while (bytes_.find_first_of("\r\n") == bytes_.npos && !ended_) {
    if (!ReadByte(-1)) TakeRedrawRequest();
  }
  // What was typed before input ended was never confirmed.
  const size_t end = bytes_.find_first_of("\r\n");
  if (end == bytes_.npos) return Failed(failure_) ? failure_ : DosError::InputPastEnd;
  const std::string line = bytes_.substr(0, end);
  bytes_.erase(0, end + 1);
  return FromUtf8(line);
}

void KeyReader::DiscardTypeAhead() {
  if (!isatty(STDIN_FILENO)) return;
  tcflush(STDIN_FILENO, TCIFLUSH);
  bytes_.clear();
  next_.reset();
}
