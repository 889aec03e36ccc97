#include "areaedit/message_area_editor.h"

#include <algorithm>
#include <utility>

#include "areaedit/edited_record.h"
#include "areaedit/global_menu.h"
#include "areaedit/message_area_form.h"
#include "lib/dos/records.h"
#include "lib/text/strings.h"
#include "platform/keys.h"

namespace areaedit {
namespace {

constexpr EditorRules kRules{
    .title = "Orvanta Message Area Editor, v1.00ßA",
    .background = Colours(LightGrey, Blue),
    .labels = {156, 173, 4, 3},
    .noteLabels = {174, 174, 22, 3},
    .help = {206, 225, 3, 3},
    .statusRead = {1879},
    .pickTitle = " [Pick the message area] ",
    .pickTitleColumn = 46,
    .pickStatus = 201,
    .pickEntry = &ConfigRecord::textColour,
    .pickBar = &ConfigRecord::frameColour,
    .escSaves = true,
    .escKeepsFindText = true,
    .escInListDropsEdits = true,
    .tabLeavesGroups = true,
};

// The name mode, a choice that the form keeps in three bits. The other bits are options of their
// own.
constexpr BitGroup<MessageAreaRecord> kNameMode[] = {
    {&MessageAreaRecord::areaFlags, kNameModeBits}};

constexpr std::string_view kMessageAreas = "MESSAGES.EZY";
constexpr CallSite kAreaAccess{16};

class MessageAreas : public AreaBrowser {
 public:
  MessageAreas(std::string_view hostDir, std::string_view productDir, uint16_t slotCount)
      : AreaBrowser(kRules, hostDir, productDir),
        slotCount_(slotCount),
        addresses_(ReadHostAddresses(hostDir)) {}

 private:
  void ShowArea() override {
    // The short text's place is as wide as the two texts above it are cleared.
    constexpr int kShortTextPlace = 20;
    ShowValue("", 6, kLeftColumn, kShortTextPlace);
    ShowMessageAreaFields(*this, addresses_, edited_);
    // Three blanks after the number clear the digits of a longer one, up to four. Blanks as far as
    // the last number went clear the fifth as well.
    const std::string number = TrimLeft(FormatUsing(currentArea, "####", Overflow::Widen)) + "   ";
    ShowValue(number, 4, kRightColumn,
              std::max(number.size(), std::exchange(numberWidth_, number.size())));
    ShowValue(FormatNetAddress(addresses_.echoLinks, edited_.uplinkIndex).value_or("No Uplink"), 17,
              kRightColumn, 13);
    ShowValue(Decimal(slotCount_), 22, kLeftColumn, 5);

    // The labels of the two lists are dimmed for an area that has none.
    constexpr int kLabelWidth = 15;
    const Attribute colour = HasAddresses(edited_) ? config.frameColour : config.textColour;
    PrintAt(Fit(statusLines.Line(170, CallSite{1788}), kLabelWidth), kSeenByRow, 3, colour);
    PrintAt(Fit(statusLines.Line(171, CallSite{1793}), kLabelWidth), kExportRow, 3, colour);
  }

  File OpenAndCount() override {
    File areas = OpenOrFail(hostDir, kMessageAreas, Access::Read, kAreaAccess);
    areaCount = RecordCount<MessageAreaRecord>(areas);
    return areas;
  }

  std::optional<AreaNames> ReadNames(const File& areas, int64_t area,
                                     CallSite site) const override {
    MessageAreaRecord record;
    if (ReadOrEnd(areas, area, record, site) == ReadResult::PastEnd) return std::nullopt;
    return AreaNames{record.areaName.Text(), record.upperText.Text()};
  }

  void ReadAreaRecords() override {
    edited_ = stored_ = ReadOrFail<MessageAreaRecord>(OpenAndCount(), currentArea, kAreaAccess);
  }

  Saved WriteAreaRecords() override {
    using Area = MessageAreaRecord;
    File areas =
        OpenOrFail(hostDir, kMessageAreas, Access::ReadWrite, kAreaAccess, Sharing::DenyWrite);
    Area found;
    const bool there = ReadOrEnd(areas, currentArea, found, kAreaAccess) == ReadResult::Read;
    if (!there ||
        !IsSameArea(stored_.areaName, found.areaName, stored_.upperText, found.upperText)) {
      edited_ = stored_ = there ? found : stored_;
      return Saved::kNotAll;
    }
    const auto merged = Merged(
        found, stored_, edited_, std::span(kNameMode), &Area::areaFlags, &Area::areaFlags2,
        &Area::areaName, &Area::upperText, &Area::shortText, &Area::longText, &Area::maxMessages,
        &Area::wordValue, &Area::readSecurity, &Area::writeSecurity, &Area::thirdSecurity);
    const bool asShown = BytesOf(merged.record) == BytesOf(std::as_const(edited_));
    edited_ = stored_ = merged.record;
    if (!std::ranges::equal(BytesOf(found), BytesOf(merged.record))) {
      WriteOrFail(areas, currentArea, merged.record, kAreaAccess);
      Check(areas.Sync(), areas, kAreaAccess);
    }
    if (merged.gaveWay) return Saved::kNotAll;
    return asShown ? Saved::kAsShown : Saved::kWithOthersChanges;
  }

  void EditArea() override { EditMessageArea(*this, addresses_, edited_); }

  // No entry of the menu changes a message area.
  void RunCommand(int key) override {
    if (key == kAltF10) RunGlobalMenu(*this, "rt List:", [](int, const std::string&) {});
  }

  const uint16_t slotCount_;
  const HostAddresses addresses_;
  MessageAreaRecord stored_, edited_;  // as last read or saved, and as it is on the screen
  size_t numberWidth_ = 0;
};

}  // namespace

void MessageAreaEditor(std::string_view hostDir, std::string_view productDir, uint16_t slotCount) {
  MessageAreas(hostDir, productDir, slotCount).Browse();
}

}  // namespace areaedit
