/*
 * Loads the host's own addresses and its echo links into tables, turns entries into text, and runs
 * the popup lists that choose from them. AddressList draws the grid and moves the bar; its caller
 * decides what counts as marked and what a closing key does. Choices go straight into the caller's
 * area record and set the editor's areaChanged, so nothing is written to disk here.
 */
#include "areaedit/address_lists.h"

#include <functional>

#include "lib/text/strings.h"
#include "lib/ui/keyboard.h"
#include "platform/file_system.h"

namespace areaedit {
namespace {

constexpr int kRows = 16, kColumnWidth = 21, kTextWidth = 19;

struct ListLayout {
  Rect box;
  int columns;
  std::string_view title;
  int statusLine;
};

// Each box must leave kRows lines between its borders: 3 to 20 leaves rows 4 to 19, and 5 to 22
// leaves rows 6 to 21.
constexpr ListLayout kSeenByList{{3, 3, 20, 48}, 2, "[Seenby]", 445};
constexpr ListLayout kAddressList{{3, 3, 20, 48}, 2, "[Pick the address]", 446};
constexpr ListLayout kExportList{{5, 7, 22, 75}, 3, "[Export]", 508};

class AddressList {
 public:
  AddressList(const AreaBrowser& editor, const ListLayout& layout, const AddressTable& table,
              std::function<bool(int entry)> isMarked)
      : config_(editor.config),
        layout_(layout),
        table_(table),
        isMarked_(std::move(isMarked)),
        popup_(layout.box, BoxStyle::Double, config_.frameColour) {
    PrintAt(layout.title, layout.box.top, layout.box.left + 1, config_.frameColour);
    editor.ShowStatusLine(layout.statusLine);
  }

  int Bar() const { return bar_; }

  // Moves the bar until Enter, Space, F8 or Esc, and gives that key.
  int Navigate() {
    // Counts from 0 and adds Count() before the remainder, so that a step back past the first
    // entry does not go negative: with 32 entries, -1 from entry 1 gives (0 - 1 + 32) % 32 + 1 =
    // 32.
    const auto step = [this](int by) { bar_ = (bar_ - 1 + by + Count()) % Count() + 1; };
    while (true) {
      Draw();
      switch (const int key = WaitKey()) {
        case kUp: step(-1); break;
        case kDown: step(1); break;
        case kLeft: step(-kRows); break;
        case kRight: step(kRows); break;
        case kHome: bar_ = 1; break;
        case kEnd: bar_ = Count(); break;
        case kEnter:
        case kSpace:
        case kF8:
        case kEsc: return key;
      }
    }
  }

 private:
  int Count() const { return layout_.columns * kRows; }

  void Draw() const {
    // Cells past the end of the table are drawn too, as "0:0/0.0". Entries run down one column,
    // then the next: in the seen-by box, entry 17 lands on row 3 + 1 + 0 = 4 and column 3 + 3 + 21
    // = 27.
    for (int entry = 1; entry <= Count(); ++entry) {
      const int row = layout_.box.top + 1 + (entry - 1) % kRows;
      const int column = layout_.box.left + 3 + (entry - 1) / kRows * kColumnWidth;
      const bool isBar = entry == bar_;
      PrintAt(isMarked_(entry) ? "■" : "-", row, column,
              isBar ? config_.labelColour : config_.frameColour);
      PrintAt(Fit(EntryText(table_, entry), kTextWidth), row, column + 2,
              isBar ? config_.labelColour : config_.inputColour);
    }
  }

  // Must be declared before popup_, whose initializer reads a colour from it.
  const ConfigRecord& config_;
  const ListLayout& layout_;
  const AddressTable& table_;
  const std::function<bool(int)> isMarked_;
  const shell::Popup popup_;
  int bar_ = 1;
};

void ToggleEntries(AreaBrowser& editor, const ListLayout& layout, const AddressTable& table,
                   std::span<uint8_t> mask) {
  // The copied span still views the area's own bytes, so the next redraw shows a toggled mark.
  AddressList list(editor, layout, table,
                   [mask](int entry) { return HasAddressEntry(mask, entry); });
  for (int key = list.Navigate(); key == kEnter || key == kSpace; key = list.Navigate()) {
    if (!FormatNetAddress(table, list.Bar())) continue;
    SetAddressEntry(mask, list.Bar(), !HasAddressEntry(mask, list.Bar()));
    editor.areaChanged = true;
  }
}

AddressTable ReadAkaAddresses(std::string_view hostDir) {
  AkaTable table{};
  if (!IsMissing(JoinPath(hostDir, "CONSTANT.EZY"))) {
    const File file = OpenOrFail(hostDir, "CONSTANT.EZY", Access::Read, CallSite{26});
    Check(file.ReadBlockAt(kAkaTableOffset, BytesOf(table)), file, CallSite{35});
  }
  return {table.begin(), table.end()};
}

AddressTable ReadEchoLinks(std::string_view hostDir) {
  const File file = OpenOrFail(hostDir, "ECHOMGR.EZY", Access::Read, CallSite{1869});
  AddressTable links(RecordCount<EchoManagerRecord>(file));
  for (size_t i = 0; i < links.size(); ++i) {
    // Reads only the first bytes of each record, as many as a NetAddress takes, while the offset
    // advances by whole records.
    Check(file.ReadBlockAt(i * sizeof(EchoManagerRecord), BytesOf(links[i])), file, CallSite{35});
  }
  return links;
}

}  // namespace

HostAddresses ReadHostAddresses(std::string_view hostDir) {
  const bool hasLinks = !IsMissing(JoinPath(hostDir, "ECHOMGR.EZY"));
  return {ReadAkaAddresses(hostDir), hasLinks ? ReadEchoLinks(hostDir) : AddressTable(), hasLinks};
}

std::optional<std::string> FormatNetAddress(const AddressTable& table, int entry) {
  // The range test has to come first, as it guards the index. A zone of 0 marks an empty entry.
  if (entry < 1 || entry > std::ssize(table) || table[entry - 1].zone == 0) return std::nullopt;
  const auto& [zone, net, node, point] = table[entry - 1];
  // A point of 0 is left out: 2, 280, 464 and 0 give 2:280/464, while point 5 gives 2:280/464.5.
  return Decimal(zone) + ':' + Decimal(net) + '/' + Decimal(node) +
         (point > 0 ? '.' + Decimal(point) : "");
}

std::string EntryText(const AddressTable& table, int entry) {
  return FormatNetAddress(table, entry).value_or("0:0/0.0");
}

std::string AddressSummary(const AddressTable& table, std::span<const uint8_t> mask) {
  std::string summary;
  for (int entry = 1, shown = 0; entry <= std::ssize(table); ++entry) {
    if (!HasAddressEntry(mask, entry)) continue;
    // With entries 1, 4 and 9 set, the texts of 1 and 4 are followed by "..." on reaching 9.
    if (++shown > 2) return summary + "...";
    summary += EntryText(table, entry) + ' ';
  }
  return summary;
}

void EditSeenBy(AreaBrowser& editor, const AddressTable& akaAddresses, MessageAreaRecord& area) {
  if (HasAddresses(area)) ToggleEntries(editor, kSeenByList, akaAddresses, area.seenByMask);
}

void EditExport(AreaBrowser& editor, const AddressTable& echoLinks, MessageAreaRecord& area) {
  if (HasAddresses(area)) ToggleEntries(editor, kExportList, echoLinks, area.exportMask);
}

void PickAddress(AreaBrowser& editor, const AddressTable& akaAddresses, MessageAreaRecord& area) {
  if (!HasAddresses(area)) return;
  AddressList list(editor, kAddressList, akaAddresses,
                   [&area](int entry) { return entry == area.akaIndex; });
  if (list.Navigate() == kEsc) return;
  area.akaIndex = list.Bar();
  editor.areaChanged = true;
}

}  // namespace areaedit
