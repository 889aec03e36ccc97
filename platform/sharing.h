// DOS sharing modes, as kernel locks that end with the open file. For use inside platform/ only.
#pragma once

#include "platform/file.h"

// Announces how the descriptor uses its file. False when another user's mode is against it.
bool ClaimSharing(int descriptor, Access access, Sharing sharing);

// Whether one of the suite's programs has the file open and denies writing to others.
bool IsWriteDenied(const std::string& nativePath);
