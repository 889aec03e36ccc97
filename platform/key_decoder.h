// From the bytes of xterm, tmux, PuTTY, rxvt and the Linux console to keys. They are all accepted
// at once, since TERM does not tell them apart.
#pragma once

#include <optional>
#include <string_view>

#include "platform/keys.h"

struct DecodedKey {
  size_t length = 0;       // bytes used; 0 when more are needed to tell
  std::optional<Key> key;  // none for a sequence that means nothing to us
};

enum class MoreBytes { MayCome, WillNotCome };

// Decodes the first key of `bytes`, which is not empty.
DecodedKey DecodeKey(std::string_view bytes, MoreBytes more);

// After an ESC that was taken alone, because the rest of its key came late: how many bytes at the
// start of `bytes` are that rest, such as "[B" of Down or ESC "[D" of rxvt's Alt-Left. None when
// they are typing; nothing when more are needed to tell.
std::optional<size_t> LateRestLength(std::string_view bytes, MoreBytes more);
