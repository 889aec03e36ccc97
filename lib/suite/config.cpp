/*
 * Supplies the settings record in two ways: DefaultConfig fills one in memory without touching a
 * file, and ReadConfig loads record 1 of the settings file in the given directory. ReadConfig does
 * not fall back on the defaults when the file is absent.
 */
#include "lib/suite/config.h"

#include "lib/dos/checked_files.h"
#include "platform/screen.h"

ConfigRecord DefaultConfig(std::string_view directory) {
  // Its 26 letters exactly fill allGroups and the letters of each group list.
  constexpr std::string_view kAllGroups = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  ConfigRecord config;
  config.bbsName.Set("My BBS");
  config.sysopName.Set("Sysop");

  for (auto* own :
       {&config.productDir, &config.logDir, &config.screensDir, &config.headerTextDir}) {
    own->Set(directory);
  }
  config.hostDir.Set("C:\\EZY");

  // The flag bytes start at 0, so a switch of flags1 to flags3 that is not named here starts off,
  // CleanUpDeletes among them.
  for (Switch on :
       {SpareSwitchA, SpareBlockSwitch, SpareHiddenSwitch, HeadersShowSecurity, WritesLists,
        HeadersShowDownloads, WritesTodaysDownloads, WritesOverview, WritesMostDownloaded}) {
    on.Set(config, true);
  }
  config.flags4 = 0xFF;

  config.frameColour = Colours(Yellow, Blue);
  config.textColour = Colours(LightGrey, Blue);
  config.inputColour = Colours(LightCyan, Blue);
  config.labelColour = Colours(White, Blue);

  config.headerType = 4;
  config.headerColourA = LightBlue;
  config.headerColourB = White;
  config.headerColourC = Yellow;
  config.headerColourD = LightGreen;

  config.headerStyle.Set("*SBOX");
  config.bannerFile.Set("");
  config.maxSecurity = 1000;
  config.missingText.Set("<Offline>");
  config.missingDescText.Set("Not Described Yet");
  config.allGroups.Set(kAllGroups);
  config.newDays = 30;
  config.allFilesName.Set("ALLFILES.LST");
  config.newFilesName.Set("NEWFILES.LST");
  for (GroupListSetting& list : config.groupLists) {
    list.name.Set("");
    list.letters.Set(kAllGroups);
  }

  config.newsName.Set("NEWS");
  config.newsKeepDays = 7;

  config.cleanMinAge = 999;
  config.cleanMaxDownloads = 1;
  config.cleanMoveDir.Set("C:\\DELETED");
  // Marks the whole map, so IsCleanArea holds for areas 1 to 2048.
  config.cleanAreas.fill(0xFF);
  return config;
}

ConfigRecord ReadConfig(std::string_view directory, CallSite open, CallSite read) {
  // The opened file is a temporary that lasts to the end of the full expression, so it is still
  // open during the read.
  return ReadOrFail<ConfigRecord>(OpenOrFail(directory, kConfigFile, Access::Read, open), 1, read);
}
