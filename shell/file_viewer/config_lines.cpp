/*
 * Turns a configuration record into labelled lines of text for the viewer to scroll through. It
 * reads only the record it is given, and the order of the calls is the order on the screen.
 */
#include "shell/file_viewer/config_lines.h"

#include "lib/suite/log.h"
#include "lib/text/numbers.h"

namespace shell {
namespace {

// Gives eight numbers with bit 0 first, -1 for a set bit and 0 for a clear one: a byte of 255
// gives "-1 " eight times.
std::string FlagsText(uint8_t flags) {
  std::string text;
  for (int bit = 0; bit < 8; ++bit) text += GetBit({&flags, 1}, bit) ? "-1 " : "0 ";
  return text;
}

}  // namespace

Lines ConfigLines(const ConfigRecord& config) {
  Lines lines;
  // The value is copied into the line during the call, so a view of a temporary, such as the
  // result of Decimal, may be passed.
  const auto add = [&](std::string label, std::string_view value) {
    lines.push_back(label.append(value));
  };
  add("BBS Name   : ", config.bbsName.Whole());
  add("Sysop name : ", config.sysopName.Whole());
  add("Orvanta Dir: ", config.productDir.Whole());
  add("Ezycom Dir : ", config.hostDir.Whole());
  add("All Files  : ", config.allFilesName.Whole());
  add("New Files  : ", config.newFilesName.Whole());
  add("Log File   : ", LogPath(config));
  add("Banner File: ", config.bannerFile.Text());
  add("Screens    : ", config.screensDir.Whole());
  add("Header text: ", config.headerTextDir.Whole());
  add("Missing Txt: ", config.missingText.Whole());
  add("Missing Dsc: ", config.missingDescText.Whole());
  for (int n = 0; const GroupListSetting& list : config.groupLists) {
    add("Group" + Decimal(++n) + " list: " + std::string(list.name.Whole()) + " - Groups : ",
        list.letters.Whole());
  }
  add("Max Sec    : ", Decimal(config.maxSecurity));
  add("New Day Lst: ", Decimal(config.newDays));
  for (int n = 0; uint8_t flags : {config.flags1, config.flags2, config.flags3, config.flags4}) {
    add("Flags " + Decimal(++n) + "    : ", FlagsText(flags));
  }
  add("Run Date   : ", Decimal(config.runDate));
  return lines;
}

}  // namespace shell
