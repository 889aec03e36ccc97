// The file lists, and the counting behind them.
#include "generator/list_entry.h"
#include "tests/generator/generator_test.h"

namespace {

using testing::IsSupersetOf;

// The helpers cut a written list down to one short string, so that a test about which areas and
// files are taken does not depend on sizes, dates or spacing. Both go by the layout of the list,
// which AreWrittenToTheByte pins down in full.
class ListsTest : public GeneratorTest {
 protected:
  // The names of the files in a list, and the numbers of its areas.
  static std::string Contents(std::string_view list) {
    std::string contents;
    for (const std::string& line : ReadLines(list)) {
      // The frame character counts as a single char here. In " │ Area   1: Tools" the places 8 to
      // 11 hold "  1:", which is added as "1: ". A heading whose number stood elsewhere would give
      // wrong contents.
      if (line.starts_with(" │ Area")) contents += TrimLeft(line.substr(8, 4)) + ' ';
      // An entry starts with its file's name, while the further lines of a wrapped description
      // start with blanks and add nothing. On a line without any blank, even an empty one, find
      // gives npos, npos + 1 wraps to 0, and substr(0, 0) adds nothing either.
      if (line[0] != ' ') contents += line.substr(0, line.find(' ') + 1);
    }
    return contents;
  }

  // Three more lines follow the totals at the end of a list, so they are the fourth from the end.
  // The list must have at least four lines, as the index is not checked.
  static std::string TotalsLine(std::string_view list) { return ReadLines(list).rbegin()[3]; }
};

// An entry put in room of the size that the formatter asks for, as a list's buffer gives it.
std::string EntryOf(generator::EntryFormatter& formatter, const FileListHeaderRecord& file,
                    std::string_view description) {
  // The room is filled with question marks, so that a place which Put counts but does not write
  // shows up in the comparison.
  std::string entry(formatter.Longest(description), '?');
  // Put returns the end of what it wrote, and the distance from the start is the entry's length.
  // Longest must therefore never be less than what Put writes, or the write has already left the
  // string before resize is reached.
  entry.resize(formatter.Put(entry.data(), file, "05/03/95", description) - entry.data());
  return entry;
}

// The unit of a size ends at the twentieth place and the description starts after 37, whatever the
// figures are. A size is cut to whole units, so 1,023 bytes are 0k, but a count in thousands is
// rounded, so 65,535 is 66k. At least one blank stays between name and size: 1,953,125k would just
// fit behind A234567890 but would touch it, so it becomes 1,907M.
TEST(Entry, HasItsFieldsInFixedColumns) {
  const struct {
    const char* name;
    int size, downloads;
    bool offline;
    const char* entry;
  } cases[] = {
      {"README.TXT", 10240, 12, false, "README.TXT       10k 05/03/95 [  12] Text\r\n"},
      {"A", 1023, 0, false, "A                 0k 05/03/95 [   0] Text\r\n"},
      {"TWELVE78.ZIP", 1024'000, 9999, false, "TWELVE78.ZIP  1,000k 05/03/95 [9999] Text\r\n"},
      // Zeros within a figure, and none before it.
      {"A", 10'291'200, 1005, false, "A            10,050k 05/03/95 [1005] Text\r\n"},
      {"A", 102'400, 100, false, "A               100k 05/03/95 [ 100] Text\r\n"},
      // A count too wide for its brackets goes to thousands; a size takes the blanks after the name
      // before it goes up a unit.
      {"A", 102'399'999, 65535, false, "A            99,999k 05/03/95 [ 66k] Text\r\n"},
      {"A", 126'418'944, 10000, false, "A           123,456k 05/03/95 [ 10k] Text\r\n"},
      {"A", 2'000'000'000, 1, false, "A         1,953,125k 05/03/95 [   1] Text\r\n"},
      {"TWELVE78.ZIP", 2'000'000'000, 12'345, false,
       "TWELVE78.ZIP  1,907M 05/03/95 [ 12k] Text\r\n"},  // 1,907.3 M
      {"A234567890", 2'000'000'000, 1, false, "A234567890    1,907M 05/03/95 [   1] Text\r\n"},
      {"A", 5000, 7, true, "A            Ask the sysop fo [   7] Text\r\n"},
      {"BAD\x1b[2J.EXE", 0, 0, false, "BAD [2J.EXE       0k 05/03/95 [   0] Text\r\n"},
  };
  ConfigRecord config = DefaultConfig("");
  // The text is longer than its room on purpose. An offline file shows it in place of size and
  // date, which leaves 16 places, so it ends at "Ask the sysop fo".
  config.missingText.Set("Ask the sysop for it");
  // All cases share one formatter, so anything that a longer name or figure left behind would show
  // in the next entry.
  generator::EntryFormatter formatter(config);
  for (const auto& c : cases) {
    FileListHeaderRecord file;
    file.fileName.Set(c.name);
    file.fileSize = c.size;
    file.downloads = c.downloads;
    IsOffline.Set(file, c.offline);
    EXPECT_EQ(EntryOf(formatter, file, "Text"), c.entry);
  }
}

// A line of the description holds 41 characters. With wrapping on, a line is cut at a blank near
// its end if there is one, and at the full 41 if not; with wrapping off, only the first 41
// characters are kept.
TEST(Entry, WrapsItsDescriptionAndLosesNone) {
  const auto x = [](int count) { return Repeat('x', count); };
  // These are 19 and 39 characters long. A line of 41 thus takes eight words and the blank after
  // them, but only the first letter of a ninth, which has to move to the next line whole.
  const std::string four = "word word word word", eight = four + ' ' + four;
  std::string longest;
  // 49 times 40 characters and a blank make 2,009, and the 39 added last bring the text to 2,048.
  // Each blank falls on the last place of a line, so 50 lines are expected and none of them is cut
  // within a word.
  Lines longestLines(49, x(40));
  for (const std::string& line : longestLines) longest += line + ' ';
  longest += x(39);
  longestLines.push_back(x(39));
  const struct {
    std::string description;
    Lines lines;
    bool wrap = true;
  } cases[] = {
      {"", {"Not Described Yet"}},
      {Blanks(50), {""}},
      {Blanks(3), {""}},
      {Blanks(41) + "x", {""}, false},
      {x(41), {x(41)}},
      {x(50), {x(41)}, false},
      {x(42), {x(41), "x"}},
      {x(40) + " y", {x(40), "y"}},
      {"a " + x(39) + " y", {"a " + x(39), "y"}},
      {eight + ' ' + eight + ' ' + four + ' ', {eight, eight, four}},
      {x(38) + "     y z  ", {x(38) + "   ", "y z "}},
      {' ' + x(45), {x(41), x(4)}},
      {x(41) + ' ' + x(43), {x(41), x(41), x(2)}},
      {x(41) + " y z", {x(41), " y z"}},
      // The last blank before the cut, seven places from it, eight and nine.
      {x(34) + ' ' + x(10), {x(34), x(10)}},
      {x(33) + ' ' + x(10), {x(33), x(10)}},
      {x(32) + ' ' + x(11), {x(32), x(11)}},
      // A line of blanks between two of text is left out.
      {x(41) + Blanks(52) + 'y', {x(41), "y"}},
      // The longest description there is, of 2,048 characters.
      {longest, longestLines},
      // Control codes are blanks before the lines are cut, on one line or on several.
      {"a\x1b"
       "b\r\n",
       {"a b  "}},
      {x(40) + "\ty", {x(40), "y"}},
      {x(39) + "\r\n" + x(5), {x(39) + ' ', x(5)}},
      {"\x01\x02\x03", {""}},
      // A control code just past a line's last place is a blank there; one in a short last line is
      // one of the blanks that end the text.
      {"a " + x(39) + "\ty", {"a " + x(39), "y"}},
      {eight + " ab\x7f", {eight, "ab"}},
  };
  // Each on its own, and all one after another, as what one held does not change the next.
  ConfigRecord wrapping = DefaultConfig("");
  WrapsDescriptions.Set(wrapping, true);
  generator::EntryFormatter oneAfterAnother(wrapping);
  for (const auto& c : cases) {
    ConfigRecord config = DefaultConfig("");
    WrapsDescriptions.Set(config, c.wrap);
    std::string expected;
    // Every line is given 37 blanks, the first one too, although it really has the name and
    // figures there.
    for (const std::string& line : c.lines) expected += Blanks(37) + line + "\r\n";
    generator::EntryFormatter formatter(config);
    // The first 37 characters are skipped on both sides because they hold the file's fields. The
    // indents of the later lines come after that point and are still compared.
    EXPECT_EQ(EntryOf(formatter, {}, c.description).substr(37), expected.substr(37))
        << c.description;
    // The shared formatter has wrapping on for good, so a case that expects a single cut line
    // cannot go through it.
    if (!c.wrap) continue;
    EXPECT_EQ(EntryOf(oneAfterAnother, {}, c.description).substr(37), expected.substr(37))
        << c.description;
  }
}

// Compares whole lists, so that a change to any column, blank line or total is caught. Two areas
// are enough: one with an old and a new file, and one with none, which has wording of its own.
TEST_F(ListsTest, AreWrittenToTheByte) {
  BuildBoard({.fileAreas = {{"Tools",
                             {{"OLD.ZIP", 2'048'000, {1995, 3, 7}, 1200, "Two\r\nlines"},
                              {"NEW.ZIP", 3000, {2026, 3, 1}, 4, "Fresh"}}},
                            {"Empty"}}});
  const std::string banner = Repeat('=', 5000) + "\r\n";
  Write("C:\\BANNER.TXT", banner);
  // An old list that is longer than the new one. If it were only written over from the start, the
  // rest of the question marks would still be there at the end.
  Write("NEWFILES.LST", Repeat('?', 20'000));
  Configure([](ConfigRecord& config) {
    config.bannerFile.Set("C:\\BANNER.TXT");
    config.groupLists[0].name.Set("GROUP.LST");
  });
  // This reaches every date in the lists: 7 March 1995 is 03/07/95 in an entry, and the day of the
  // run is 03-05-2026 at the top and 03/05/26 at the end.
  SetSwitches({PutsMonthFirst});
  // These twelve lines of the language file are the ones at the foot of an area, five, and at the
  // end of a list, seven. As dots, they show exactly which places each figure takes, with the
  // blanks that pad it.
  DotLanguageLines(58, 69, 78);
  ASSERT_EQ(Generate(), 0);

  const std::string dots = Repeat('.', 78) + ' ', rule = Repeat('─', 75);
  const std::string created =
      "           List created by Orvanta v1.00ß, on 03-05-2026, at 09:05:07";
  const auto head = [&](const char* title) {
    return ArrayToBuffer({" ┌" + rule + "┐", Pad(title, 77) + "│", " └" + rule + "┘"});
  };
  const auto foot = [&](const char* figures, const char* most) {
    return ArrayToBuffer({" ", dots, figures, dots, most, dots, " "});
  };
  const auto end = [&](const char* totals) {
    return ArrayToBuffer({dots, Repeat('.', 37) + "03/05/26" + Repeat('.', 33) + ' ', dots, totals,
                          dots, dots, dots});
  };
  // Also used for NEWFILES.LST below, which does not hold OLD.ZIP: the most popular file is that
  // of the area, not of the list.
  const char* most =
      "..................................OLD.ZIP     ......1,200..................... ";
  const std::string top = banner + created + "\r\n" + head(" │ Area   1: Tools");
  const std::string fresh = "NEW.ZIP           2k 03/01/26 [   4] Fresh\r\n";
  // The area adds up bytes before it rounds: 2,048,000 + 3,000 is 2,002.9 KB, shown as 2,003,
  // while the entries above it show 2,000k and 2k. The line break in the first description becomes
  // two blanks.
  const std::string areas =
      top + "OLD.ZIP       2,000k 03/07/95 [1200] Two  lines\r\n" + fresh +
      foot("..........    2.....................    2,003...................... 1,204..... ",
           most) +
      head(" │ Area   2: Empty") +
      foot("..........    0.....................        0......................     0..... ",
           "..................................<Nothing>   ......    0..................... ");
  EXPECT_EQ(
      Read("ALLFILES.LST"),
      areas +
          end(".........     2...............    2,003................. 1,204..........   2.. "));
  // The same areas, but totals of its entries: 2,000 + 2 KB, where the area rounds its sum to
  // 2,003.
  EXPECT_EQ(
      Read("GROUP.LST"),
      areas +
          end(".........     2...............    2,002................. 1,204..........   2.. "));
  // The new files list has a heading for the empty area too, but its totals count 1 area, where
  // the other two lists count 2.
  EXPECT_EQ(
      Read("NEWFILES.LST"),
      top + fresh +
          foot("..........    1.....................        2......................     4..... ",
               most) +
          head(" │ Area   2: Empty") + " \r\n" + Blanks(22) +
          "*** No new files for this area ***\r\n \r\n" +
          end(".........     1...............        2.................     4..........   1.. "));
}

// Four of the styles are names for a frame. The text "*sbox" in small letters is not taken as a
// name, so it becomes the line above and the line below the title itself.
TEST_F(ListsTest, HeadAnAreaInTheChosenStyle) {
  BuildBoard({.fileAreas = {{"Tools"}}});
  const std::string rule = Repeat('─', 75), title = Pad(" Area   1: Tools", 74);
  const std::pair<const char*, Lines> cases[] = {
      {"*DBOX", {" ╔" + rule + "╗", " ║" + title + " │", " ╚" + rule + "╝"}},
      {"*LINE", {" ─" + rule + "─", " ─" + title + " ─", " ─" + rule + "─"}},
      {"*DLINE", {" ═" + rule + "═", " ═" + title + " ═", " ═" + rule + "═"}},
      {"*STAR", {" *" + rule + "*", " *" + title + " *", " *" + rule + "*"}},
      {"*sbox", {Pad("*sbox", 75), "  " + title, Pad("*sbox", 75)}},
  };
  for (const auto& c : cases) {
    Configure([&c](ConfigRecord& config) { config.headerStyle.Set(c.first); });
    Generate();
    const Lines list = ReadLines("ALLFILES.LST");
    // No banner is set, so the first line of the list is the one that tells when it was created,
    // and the heading is the three after it.
    EXPECT_EQ(Lines(list.begin() + 1, list.begin() + 4), c.second);
  }
}

// Each area or file is kept in or out for one reason, and the areas are numbered from 1 in the
// order given, which is how the expected contents name them.
TEST_F(ListsTest, TakeOnlyTheirAreasAndFiles) {
  const auto flagged = [](const char* name, FileFlag flag) {
    // All are dated the day of the run, so it is their flag and not their age that keeps them out
    // of the new files list.
    return BoardFile{.name = name, .date = kTestTime.date, .downloads = 5, .fileFlags = flag.mask};
  };
  // The run is on 5 March 2026. 3 February is 30 days before it and still new, 2 February is 31
  // days before it and is not.
  BuildBoard(
      {.fileAreas = {
           {"Dates", {{"DAY30", 100, {2026, 2, 3}}, {"DAY31", 1536, {2026, 2, 2}}}},
           {"Flags",
            {flagged("OFF", IsOffline), flagged("DEL", IsDeleted), flagged("OUT", IsLeftOut)},
            'B'},
           {"Global", {{"ANY", 3584, {1995, 3, 5}, 2}}, '*', 40000},
           {"Secret", {{"SECRET"}}, 'A', 40001},
           {.name = "Unlisted", .files = {{"UNLISTED"}}, .listFlags = 0},
           {.name = "CD", .files = {{"CD"}}, .pathFlags = IsCdromArea.mask},
           {},
           {"Small letter", {{"SMALL"}}, 'b'}}});
  Configure([](ConfigRecord& config) {
    // The limit itself is still let in, so area 3 is listed and area 4, one above, is not. Both
    // levels are over 32,767 and would turn negative if they were handled as signed 16-bit
    // numbers.
    config.maxSecurity = 40000;
    config.groupLists[5].name.Set("B.LST");
    // An area belongs to the list if its letter is any of these. Area 3 has the letter * and is in
    // the list as well.
    config.groupLists[5].letters.Set("XB");
  });
  SetSwitches({WritesAreaStats, WritesUndescribedList});
  DotLanguageLines(66, 66, 0);
  ASSERT_EQ(Generate(), 0);
  // Area 8, whose letter is a small b, is missing from all three lists, yet it is processed and
  // has its line in FILESTAT.TMP.
  EXPECT_EQ(Contents("ALLFILES.LST"), "1: DAY30 DAY31 2: 3: ANY ");
  EXPECT_EQ(Contents("NEWFILES.LST"), "1: DAY30 2: 3: ");
  EXPECT_EQ(Contents("B.LST"), "2: 3: ANY ");
  // Without the offline file that it does not show; and 3.5 KB is 3 here but 4 in an area's sum.
  // Its two areas are those of groups B and *.
  EXPECT_EQ(TotalsLine("B.LST"),
            "              1                       3                      2             2   ");
  // 1 + 1.5 goes to the even 2.
  EXPECT_THAT(ReadLines("FILESTAT.TMP"), ElementsAre(" 1 , 2 , 2 , 0 ", " 2 , 0 , 0 , 0 ",
                                                     " 3 , 1 , 4 , 2 ", " 8 , 1 , 2 , 0 "));
  EXPECT_THAT(Logged(),
              IsSupersetOf({"■ All files list = 5 files", "■ New files list = 1 files",
                            "■ Group 6 list = 1 files", "■ Total areas processed          :  4",
                            "■ Total files processed          :  6",
                            "■ Total undescribed files        :  5"}));

  // Offline files and CD-ROM areas now come into the full list, but deleted and left out files do
  // not. OFF stays out of the new files list even so, although it has the date of the run.
  SetSwitches({ListsOfflineFiles, ListsCdromAreas});
  ASSERT_EQ(Generate(), 0);
  EXPECT_EQ(Contents("ALLFILES.LST"), "1: DAY30 DAY31 2: OFF 3: ANY 6: CD ");
  EXPECT_EQ(Contents("NEWFILES.LST"), "1: DAY30 2: 3: 6: ");
}

// An entry is put into the first list that takes it and copied from there into the others, over
// several of that list's blocks.
TEST_F(ListsTest, GiveEveryListTheSameEntryPastAFullBuffer) {
  BoardFileArea area{"Fresh"};
  for (int n = 1; n <= 2000; ++n) {
    // The number is in both name and description, so an entry that is lost, doubled or joined from
    // two others cannot pass. The 2,000 entries come to more than 100,000 bytes.
    area.files.push_back({.name = "F" + Decimal(n) + ".ZIP",
                          .date = kTestTime.date,
                          .downloads = n % 7,
                          .description = "New file number " + Decimal(n)});
  }
  BuildBoard({.fileAreas = {area}});
  ASSERT_EQ(Generate(), 0);
  const auto entries = [](std::string_view list) {
    Lines found;
    for (const std::string& line : ReadLines(list)) {
      if (line.starts_with('F')) found.push_back(line);
    }
    return found;
  };
  const Lines all = entries("ALLFILES.LST");
  ASSERT_EQ(all.size(), 2000u);
  EXPECT_EQ(all.back().substr(0, 6) + all.back().substr(37), "F2000.New file number 2000");
  EXPECT_EQ(entries("NEWFILES.LST"), all);
}

// Names are compared without regard to case and reported in capitals. The first list to claim a
// name keeps it, so group 4 is written and group 5 is not. A refused list does not end the run.
TEST_F(ListsTest, AreNotWrittenOverAnotherListOrAFileOfTheSuite) {
  BuildBoard({.fileAreas = {{"Tools", {{.name = "A.ZIP", .date = kTestTime.date}}},
                            {"Games", {{"B.ZIP"}}, 'G'}}});
  Configure([](ConfigRecord& config) {
    // There is no such file on the board yet, but the name is refused all the same, and the check
    // further down makes sure that it was not created.
    config.newFilesName.Set("ORVANTA.HIS");
    const char* names[] = {"ORVANTA.CFG", "allfiles.lst", "Orvanta.Lng",
                           "GAMES.LST",   "games.lst",    "ORVANTA"};
    for (int n = 0; n < 6; ++n) {
      config.groupLists[n].name.Set(names[n]);
      config.groupLists[n].letters.Set("G");
    }
  });
  // Group 6 asks for the name of the program itself, so the program has to be there before the
  // snapshot for the test to see that it is unchanged.
  std::filesystem::copy_file(BuiltSuiteDir() / "orvanta", Native("ORVANTA/orvanta"));
  const Snapshot before = TakeSnapshot();
  ASSERT_EQ(Generate(), 0);

  const std::string taken = " file list name ", notWritten = " already in use. List not written";
  EXPECT_THAT(Logged(), IsSupersetOf(Lines{
                            "√ New files" + taken + "ORVANTA.HIS" + notWritten,
                            "√ Group 1" + taken + "ORVANTA.CFG" + notWritten,
                            "√ Group 2" + taken + "ALLFILES.LST" + notWritten,
                            "√ Group 3" + taken + "ORVANTA.LNG" + notWritten,
                            "√ Group 5" + taken + "GAMES.LST" + notWritten,
                            "√ Group 6" + taken + "ORVANTA" + notWritten,
                            "■ Group 4 list = 1 files",
                        }));
  EXPECT_THAT(terminal.output, HasSubstr("√ Group 1" + taken + "ORVANTA.CFG" + notWritten));
  const Snapshot after = TakeSnapshot();
  for (const char* kept : {"ORVANTA.LNG", "orvanta"}) {
    EXPECT_EQ(after.at("c/ORVANTA/" + std::string(kept)),
              before.at("c/ORVANTA/" + std::string(kept)));
  }
  EXPECT_FALSE(after.contains("c/ORVANTA/ORVANTA.HIS"));
  // The settings cannot be compared byte for byte like the two files above, as a run stores its
  // date in them. That the refused name can still be read from them shows that no list was written
  // over them.
  EXPECT_EQ(ReadConfig("").groupLists[0].name.Text(), "ORVANTA.CFG");
  EXPECT_EQ(Contents("ALLFILES.LST"), "1: A.ZIP 2: B.ZIP ");
  EXPECT_EQ(Contents("GAMES.LST"), "2: B.ZIP ");
}

// An area in which every file is described gets no section. A name and its comma fill 16 places,
// so the uploaders line up even after a name of twelve characters.
TEST_F(ListsTest, NameTheUndescribedFiles) {
  BuildBoard({.fileAreas = {{"Good", {{.name = "A.ZIP", .description = "Told"}}},
                            {"Bare", {{"B.ZIP"}, {.name = "TWELVE78.ZIP", .uploader = "Ann"}}}}});
  SetSwitches({WritesUndescribedList});
  Generate();
  EXPECT_EQ(Read("NODESC.LST"),
            "Area :    2, [Bare]\r\n"
            " File = B.ZIP,          Uploader = SYSOP\r\n"
            " File = TWELVE78.ZIP,   Uploader = Ann\r\n"
            " \r\n");
}

TEST_F(ListsTest, GoOnPastWhatIsDamaged) {
  const std::vector<BoardFile> one = {{"ONE"}};
  BuildBoard({.fileAreas = {{"Pointers", {{"NEGATIVE"}, {"BEYOND"}, {"NOLENGTH"}, {"NODATE"}}},
                            {"No headers", one},
                            {"Locked", one},
                            {"No store", one},
                            {"Long", {{.name = "LONG", .description = Repeat('x', 3000)}}},
                            {"No path record", one}}});
  // The first three files lose their description, each in its own way, and are left out of the
  // lists. NODATE keeps its description and stays, shown with the date of the run but not counted
  // as new.
  Change<FileListHeaderRecord>(kAreaDir + "FLH00001.BBS", [](auto& files) {
    files[0].descOffset = -5;
    files[1].descOffset = 4;
    files[2].descLength = 0;
    files[3].fileDate = 0;
  });
  Change<FilePathRecord>("C:\\EZY\\FILEPATH.EZY", [](auto& paths) { paths.pop_back(); });
  // What follows the last header must not cost the area its one good file, so LONG is still
  // expected in the list.
  Write(kAreaDir + "FLH00005.BBS", Read(kAreaDir + "FLH00005.BBS") + Blanks(100));
  // Without its headers an area is left out altogether. Without its descriptions, as area 4 is
  // after the next line, it keeps its heading but has no file to show.
  Ignore(DeleteFile(kAreaDir + "FLH00002.BBS"));
  Ignore(DeleteFile(kAreaDir + "FLT00004.BBS"));
  SetSwitches({WritesDebugLog, WrapsDescriptions});
  ASSERT_EQ(Generate(), 0);

  EXPECT_EQ(Contents("ALLFILES.LST"), "1: NODATE 3: ONE 4: 5: LONG ");
  EXPECT_EQ(Contents("NEWFILES.LST"), "1: 3: 4: 5: ");
  EXPECT_THAT(Read("ALLFILES.LST"), HasSubstr("NODATE            2k 05/03/26 "));
  // The 3,000 characters are cut to the longest description there can be. Wrapping is on, so the
  // count also shows that none are lost where the lines break.
  EXPECT_EQ(std::ranges::count(Read("ALLFILES.LST"), 'x'), 2048);
  const std::string store = kAreaDir + "FLT00001.BBS";
  const std::string noDate = "■ Unable to interpret date: NODATE              0  -32768    2048";
  const std::string noHeaders =
      "    @0614:2: Target file does not exist: " + kAreaDir + "FLH00002.BBS";
  // The warning about a bad pointer is named twice because two files cause it, and IsSupersetOf
  // wants a separate logged line for each.
  EXPECT_THAT(
      Logged(),
      IsSupersetOf(Lines{"■ WARNING: Could not Resolve to description in " + store,
                         "■ WARNING: Bad pointer " + store, "■ WARNING: Bad pointer " + store,
                         noDate, "■ WARNING: Could not open " + kAreaDir + "FLT00004.BBS Error=53",
                         "■ Total invalid filebase entries :  1",
                         "■ Total files processed          :  6"}));
  EXPECT_THAT(Logged("ORVANTA.DBG"),
              IsSupersetOf(Lines{"@0793: Could not resolve to -5 Record not retreived",
                                 "@0800: Bad pointer record 4 Record not retreived", noDate,
                                 noHeaders, "@0617:2: Or target file is 0 bytes",
                                 "@0708: Could not open 0 Record not retreived"}));
  EXPECT_THAT(terminal.output, HasSubstr(noHeaders + "\n"));
  // Three areas have names that begin with this word, and none of them may be on the overview
  // screen, not even area 4, which the lists do show.
  EXPECT_THAT(Read("ORVOVER.ASC"), Not(HasSubstr("No ")));
}

// A file whose description cannot be had is counted in its area but left out of the lists, and
// out of what a list adds up.
TEST_F(ListsTest, AddUpOnlyTheFilesTheyHold) {
  BuildBoard(
      {.fileAreas = {{"Mixed", {{"GOOD", 2048, {2026, 2, 3}, 3}, {"LOST", 10240, {}, 4}}, 'B'}}});
  Change<FileListHeaderRecord>(kAreaDir + "FLH00001.BBS",
                               [](auto& files) { files[1].descOffset = -5; });
  Configure([](ConfigRecord& config) {
    config.groupLists[0].name.Set("B.LST");
    config.groupLists[0].letters.Set("B");
  });
  DotLanguageLines(66, 66, 0);
  ASSERT_EQ(Generate(), 0);
  EXPECT_EQ(Contents("B.LST"), "1: GOOD ");
  // Only GOOD is added up: 1 file, 2 KB and 3 downloads in 1 area. With LOST it would be 2 files,
  // 12 KB and 7 downloads.
  EXPECT_EQ(TotalsLine("B.LST"),
            "              1                       2                      3             1   ");
}

// Only a file that is not there leaves its area out. One that is there and cannot be opened would
// drop the area from every list of a run that says it is done, so it ends the run with its number.
TEST_F(ListsTest, AnAreaFileThereThatCannotBeOpenedEndsTheRun) {
  // The first area is sound, so the run has already begun its lists when it comes to the second
  // and has to stop.
  BuildBoard({.fileAreas = {{"Open", {{"ONE"}}}, {"Locked", {{"TWO"}}}}});
  const struct {
    const char* file;
    DosError error;
    const char* shown;
  } cases[] = {
      {"FLH00002.BBS", DosError::AccessDenied, "■ WARNING: Unable to open file '"},
      {"FLT00002.BBS", DosError::DeviceIoError, "■ WARNING: Could not open "},
  };
  for (const auto& [file, error, shown] : cases) {
    FailOn(FileOperation::Open, file, error);
    EXPECT_EQ(Generate(), DosErrorCode(error)) << file;
    EXPECT_THAT(terminal.output, HasSubstr(shown + kAreaDir + file)) << file;
    // The error number alone is not enough: a log that told of completed areas would contradict
    // it.
    EXPECT_THAT(Logged(), Not(testing::Contains("■ Area processing completed"))) << file;
  }
}

}  // namespace
