// The suite's settings: the one record of ORVANTA.CFG.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "lib/dos/error_report.h"
#include "lib/dos/fields.h"
#include "lib/text/dates.h"

// Lays out the suite's settings exactly as they are stored and names the bits of the first three
// flag bytes. A Switch joins one of those bytes to a mask: called on a record it tests the bit,
// and its Set changes it. The choice of areas to clean is a bit map in the same record, reached
// through IsCleanArea and SetCleanArea.
constexpr std::string_view kConfigFile = "ORVANTA.CFG";

// Takes 38 bytes, six times over in ConfigRecord, so a new width here would move the fields that
// follow groupLists.
struct GroupListSetting {
  PaddedText<12> name;  // blank: no such list
  PaddedText<26> letters;
};

// The order and width of the fields are the file's format. A new setting has to take its bytes
// from reserved1 or reserved2, at their edge, or the later fields shift and files already saved
// are misread.
struct ConfigRecord {
  PaddedText<40> bbsName;
  PaddedText<75> headerStyle;
  PaddedText<53> bannerFile;
  Le<int32_t> maxSecurity;
  PaddedText<20> missingText;
  PaddedText<53> logDir;
  PaddedText<53> screensDir;
  Le<int16_t> frameColour;
  Le<int16_t> textColour;
  Le<int16_t> inputColour;
  Le<int16_t> labelColour;
  uint8_t flags1 = 0;
  Le<int16_t> headerType;
  PaddedText<53> productDir;
  PaddedText<53> headerTextDir;
  uint8_t flags2 = 0;
  Le<int16_t> headerColourA;
  Le<int16_t> headerColourB;
  Le<int16_t> headerColourC;
  Le<int16_t> headerColourD;
  PaddedText<26> allGroups;
  Le<int16_t> newDays;
  PaddedText<12> allFilesName;
  PaddedText<12> newFilesName;
  std::array<GroupListSetting, 6> groupLists;
  PaddedText<35> sysopName;
  PaddedText<50> missingDescText;
  PaddedText<53> hostDir;
  // Held as a number, so a leading zero is lost: 5 March 1995 is 5031995.
  Le<int32_t> runDate;  // ddmmyyyy
  Reserved<200> reserved1{};
  Le<int16_t> newsKeepDays;
  Le<int32_t> cleanMinAge;
  PaddedText<53> cleanMoveDir;
  Le<int16_t> cleanMaxDownloads;
  uint8_t flags3 = 0;
  PaddedText<12> newsName;
  Reserved<244> reserved2{};
  // One bit for each area: 256 bytes of 8 bits make 2048, which kCleanAreaLimit has to match.
  std::array<uint8_t, 256> cleanAreas{};
  uint8_t flags4 = 0;
};
// Catches a change in the total size, but not two fields that have changed places.
static_assert(sizeof(ConfigRecord) == 1621);

// No program reads the spare switches; the editor keeps three of them for the sysop's own use.
using Switch = Flag<ConfigRecord>;
// The masks belong to the file format too: moving a switch to another bit would change what saved
// settings mean.
constexpr Switch WritesDebugLog{&ConfigRecord::flags1, 0x80};
constexpr Switch SpareSwitchB{&ConfigRecord::flags1, 0x40};
constexpr Switch PutsMonthFirst{&ConfigRecord::flags1, 0x20};
constexpr Switch WritesDiskSpace{&ConfigRecord::flags1, 0x10};
constexpr Switch SpareSwitchA{&ConfigRecord::flags1, 0x08};
constexpr Switch ListsOfflineFiles{&ConfigRecord::flags1, 0x04};
constexpr Switch SpareBlockSwitch{&ConfigRecord::flags1, 0x02};
constexpr Switch SpareHiddenSwitch{&ConfigRecord::flags1, 0x01};

constexpr Switch WritesCdromHeaders{&ConfigRecord::flags2, 0x80};
constexpr Switch HeadersShowSecurity{&ConfigRecord::flags2, 0x40};
constexpr Switch WritesLists{&ConfigRecord::flags2, 0x20};
constexpr Switch HeadersShowDownloads{&ConfigRecord::flags2, 0x10};
constexpr Switch WritesTodaysDownloads{&ConfigRecord::flags2, 0x08};
constexpr Switch WritesOverview{&ConfigRecord::flags2, 0x04};
constexpr Switch WritesMostDownloaded{&ConfigRecord::flags2, 0x02};
constexpr Switch ListsCdromAreas{&ConfigRecord::flags2, 0x01};

// Masks 0x04 and 0x01 of flags3 have no switch here, so the gap before SavesWithoutAsking is to be
// kept.
constexpr Switch WrapsDescriptions{&ConfigRecord::flags3, 0x80};
constexpr Switch CleanUpDeletes{&ConfigRecord::flags3, 0x40};
constexpr Switch UpgradesUsers{&ConfigRecord::flags3, 0x20};
constexpr Switch WritesUndescribedList{&ConfigRecord::flags3, 0x10};
constexpr Switch WritesAreaStats{&ConfigRecord::flags3, 0x08};
constexpr Switch SavesWithoutAsking{&ConfigRecord::flags3, 0x02};

inline DateOrder DateOrderOf(const ConfigRecord& config) {
  return PutsMonthFirst(config) ? DateOrder::MonthFirst : DateOrder::DayFirst;
}

// An area beyond the map is never cleaned.
constexpr int kCleanAreaLimit = 2048;
// Areas count from 1 and bits from 0: area 1 is bit 0, and area 2048 is bit 2047, the last one.
inline bool IsCleanArea(const ConfigRecord& config, int64_t area) {
  return GetBit(config.cleanAreas, area - 1);
}
// Has to use the same offset as IsCleanArea, or a mark would land on a neighbouring area.
inline void SetCleanArea(ConfigRecord& config, int64_t area, bool on) {
  SetBit(config.cleanAreas, area - 1, on);
}

// What SETUP writes, with the suite's own directories all set to `directory`.
ConfigRecord DefaultConfig(std::string_view directory);

// A failure is a fatal report.
ConfigRecord ReadConfig(std::string_view directory, CallSite open = {}, CallSite read = {});
