#include "lib/dos/read_buffer.h"

#include <algorithm>

Result<std::string_view> ReadBuffer::Refill(int64_t offset, size_t count) {
  if (count == 0 || count > kCapacity) return DosError::BufferTooSmall;
  // A reader that jumps about would throw away most of a full buffer each time.
  constexpr size_t kAfterJump = 4096;
  const bool goesOn = offset >= start_ && offset <= end_ + int64_t{kAfterJump};
  size_t size = goesOn ? kCapacity : std::max(count, kAfterJump);
  // What lies past the length the file had when it was opened is read only when it is asked for:
  // reading ahead into it would mostly take one more call, only to find nothing there. Every byte
  // that is asked for is still read to the file's real end.
  const int64_t knownLeft = file_->LengthAtOpen() - offset;
  if (knownLeft < int64_t(size)) size = std::max<int64_t>(count, knownLeft);
  const auto read = file_->ReadUpTo(offset, {bytes_.get(), size});
  start_ = offset;
  end_ = offset + (read ? *read : 0);
  if (!read) return read.Error();
  if (offset + int64_t(count) > end_) return DosError::InputPastEnd;
  return std::string_view(&bytes_[offset - start_], count);
}
