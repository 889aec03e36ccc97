// The 31 fields of a message area, at their places on the browse screen.
#pragma once

#include "areaedit/address_lists.h"

namespace areaedit {

constexpr int kSeenByRow = 18, kExportRow = 19;

// The name mode: one of these bits of areaFlags, or none for real names only.
constexpr uint8_t kAsksForAlias = 0x04, kUsesAlias = 0x02, kAliasAsksForAlias = 0x01;
constexpr uint8_t kNameModeBits = kAsksForAlias | kUsesAlias | kAliasAsksForAlias;

// With the summaries of the seen-by and export lists.
void ShowMessageAreaFields(AreaBrowser& editor, const HostAddresses& host, MessageAreaRecord& area);

// Until Esc, or the last field is passed.
void EditMessageArea(AreaBrowser& editor, const HostAddresses& host, MessageAreaRecord& area);

}  // namespace areaedit
