// A message area's network addresses: the host's two tables, and the lists that choose from them.
#pragma once

#include <span>
#include <vector>

#include "areaedit/browser.h"
#include "lib/host/message_base.h"

namespace areaedit {

// Entries count from 1.
using AddressTable = std::vector<NetAddress>;

struct HostAddresses {
  AddressTable akaAddresses, echoLinks;
  bool hasEchoManager;  // ECHOMGR.EZY is there, if perhaps empty
};

// A missing file is no error: it gives 32 empty addresses, or no links.
HostAddresses ReadHostAddresses(std::string_view hostDir);

// Nothing for an empty entry, or one that the table does not have.
std::optional<std::string> FormatNetAddress(const AddressTable& table, int entry);

// The same with "0:0/0.0" in place of nothing.
std::string EntryText(const AddressTable& table, int entry);

// The first two entries that are set, and "..." when there are more.
std::string AddressSummary(const AddressTable& table, std::span<const uint8_t> mask);

// Whether an area of its type has an own address, seen-by addresses and export links.
inline bool HasAddresses(const MessageAreaRecord& area) {
  return area.areaType != kNetmail && area.areaType != kWaitthru && area.areaType != kAllmail;
}

// These mark the editor's area as changed when they change it.
void EditSeenBy(AreaBrowser& editor, const AddressTable& akaAddresses, MessageAreaRecord& area);
void PickAddress(AreaBrowser& editor, const AddressTable& akaAddresses, MessageAreaRecord& area);
void EditExport(AreaBrowser& editor, const AddressTable& echoLinks, MessageAreaRecord& area);

}  // namespace areaedit
