#include "platform/key_reader.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "platform/code_page.h"
#include "platform/key_decoder.h"
#include "platform/terminal_modes.h"

namespace {

using namespace std::chrono_literals;

// A lone Esc must still feel immediate, and the bytes of one arrow come up to 60 ms apart over a
// remote line with some jitter.
constexpr std::chrono::milliseconds kUsualEscWait = 100ms, kLongestEscWait = 10s;
// Once a sequence has plainly begun, a slow line may take its time.
constexpr int kSequenceWait = 500;
// After an Esc was taken alone, the rest of its key may still be on its way for this long. Nobody
// types the rest of a key by hand that soon after an Esc.
constexpr auto kLateTailWait = 250ms;

constexpr char kEscape = '\x1b';

int EscWaitMilliseconds() {
  static const int wait = static_cast<int>(EscWait(std::getenv("ESCDELAY")).count());
  return wait;
}

int Milliseconds(std::chrono::steady_clock::duration duration) {
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(duration).count());
}

}  // namespace

std::chrono::milliseconds EscWait(const char* escDelay) {
  if (!escDelay) return kUsualEscWait;
  const std::string_view text(escDelay);
  int64_t value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool sane = error == std::errc() && end == text.data() + text.size() && value >= 0 &&
                    value <= kLongestEscWait.count();
  return sane ? std::chrono::milliseconds(value) : kUsualEscWait;
}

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

// The Esc has acted already; the rest of its key, such as "[B" of Down or ESC "[D" of Alt-Left,
// must not act as typing or as the answer to what the Esc asked. Anything else stays.
void KeyReader::DropTailInBytes() {
  std::optional<size_t> rest;
  while (!(rest = LateRestLength(bytes_, MoreBytes::MayCome))) {
    if (ReadByte(bytes_.back() == kEscape ? EscWaitMilliseconds() : kSequenceWait)) continue;
    rest = LateRestLength(bytes_, MoreBytes::WillNotCome);
    break;
  }
  bytes_.erase(0, *rest);
}

// Gives whether a key was decoded.
bool KeyReader::DecodeNext() {
  while (!bytes_.empty() || ReadByte(0)) {
    if (tailDueBy_) {
      if (Clock::now() <= *std::exchange(tailDueBy_, std::nullopt)) DropTailInBytes();
      continue;
    }
    DecodedKey decoded = DecodeKey(bytes_, MoreBytes::MayCome);
    if (decoded.length == 0) {
      if (ReadByte(bytes_.back() == kEscape ? EscWaitMilliseconds() : kSequenceWait)) continue;
      decoded = DecodeKey(bytes_, MoreBytes::WillNotCome);
      if (bytes_ == "\x1b") tailDueBy_ = Clock::now() + kLateTailWait;
    }
    bytes_.erase(0, decoded.length);
    if (decoded.key) {
      decoded_.push_back(*decoded.key);
      return true;
    }
  }
  return false;
}

std::optional<Key> KeyReader::Peek() {
  if (decoded_.empty() && !DecodeNext()) return std::nullopt;
  return decoded_.front();
}

void KeyReader::DecodeWhatHasCome() {
  while (DecodeNext()) {
  }
}

void KeyReader::DecodeUntilRedraw() {
  do {
    DecodeWhatHasCome();
    if (ended_) return WaitForRedraw();
  } while (WaitForInput(-1) != Waited::Redraw);
}

std::optional<Key> KeyReader::Take() {
  const auto key = Peek();
  if (key) decoded_.pop_front();
  return key;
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
  decoded_.clear();
}

void KeyReader::DropLateTail() {
  if (!tailDueBy_ || !isatty(STDIN_FILENO)) return;
  const int left =
      std::max(0, Milliseconds(*std::exchange(tailDueBy_, std::nullopt) - Clock::now()));
  if (!bytes_.empty() || ReadByte(left)) DropTailInBytes();
}
