#include "lib/dos/read_buffer.h"

#include <algorithm>

Result<std::string_view> ReadBuffer::Refill(int64_t offset, size_t count) {
  if (count == 0 || count > kCapacity) return DosError::BufferTooSmall;
  // A reader that jumps about would throw away most of a full buffer each time.
  constexpr size_t kAfterJump = 4096;
  const bool goesOn = offset >= start_ && offset <= end_ + int64_t{kAfterJump};
  const size_t size = goesOn ? kCapacity : std::max(count, kAfterJump);
  const auto read = file_.ReadUpTo(offset, {bytes_.get(), size});
  start_ = offset;
  end_ = offset + (read ? *read : 0);
  if (!read) return read.Error();
  if (offset + int64_t(count) > end_) return DosError::InputPastEnd;
  return std::string_view(&bytes_[offset - start_], count);
}
