/*
 * Checks the library that the suite's programs share: record layouts, file names, start-up, error
 * reports, the log, the language file and buffered reading. Many tests write the files they need,
 * pass a small lambda to Run as if it were a program, and compare the errorlevel and the
 * terminal's output. FailOn makes a file operation fail, to show that a failure is reported and
 * not mistaken for a missing file or the end of one. Tests clear seam.beforeFileOperation before a
 * run that must succeed again.
 */
#include "lib/dos/read_buffer.h"
#include "lib/dos/records.h"
#include "lib/host/system.h"
#include "lib/suite/history_records.h"
#include "lib/suite/language.h"
#include "lib/suite/log.h"
#include "lib/suite/startup.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "tests/support/board_test.h"

namespace {

using Library = BoardTest;

// The sizes are asserted where the records are declared; these catch two gaps that cancel out.
TEST(Records, HaveTheirFieldsAtTheHostsOffsets) {
// Pasting a u to the number makes it unsigned like offsetof, so the comparison does not mix signs.
#define AT(Record, field, offset) EXPECT_EQ(offsetof(Record, field), offset##u)
  AT(HostConstantsRecord, maxFileAreas, 161);
  AT(HostConfigRecord, fileBasePath, 513);
  AT(UserRecord, securityLevel, 88);
  AT(UserExtRecord, messagesPosted, 34);
  AT(UserExtRecord, kbUploaded, 46);
  AT(UserExtRecord, filePoints, 60);
  AT(UserExtRecord, birthDate, 122);
  AT(YesterdayCallerRecord, connectSpeed, 99);
  AT(FileAreaRecord, conversionMethod, 33);
  AT(FileAreaRecord, uploadArea, 39);
  AT(FileAreaRecord, sysopSecurity, 63);
  AT(FilePathRecord, pathSecurity, 123);
  AT(FilePathRecord, areaLink, 133);
  AT(FilePathRecord, cdromStack, 146);
  AT(FileListHeaderRecord, thirdDate, 32);
  AT(FileListHeaderRecord, uploader, 35);
  AT(DownloadTransaction, userName, 19);
  AT(MessageAreaRecord, maxMessages, 127);
  AT(MessageAreaRecord, writeSecurity, 141);
  AT(MessageAreaRecord, thirdSecurity, 151);
  AT(MessageAreaRecord, byteValueC, 161);
  AT(MessageAreaRecord, exportMask, 224);
  AT(CallerHistoryRecord, speedCalls, 32);
  AT(CallerHistoryRecord, nodeCalls, 196);
  AT(CallerHistoryRecord, age11to17, 248);
#undef AT
}

TEST(Records, HoldTextsAndBitsAsTheHostDoes) {
  FileListHeaderRecord file;
  file.fileName.Set("A.ZIP");
  EXPECT_EQ(BytesOf(std::as_const(file)).substr(7, 13), "\005A.ZIP       ");
  // Byte 7 is the text's length. 100 is more than the 12 characters of the field, so the view
  // stops at 12 and shows the padding too.
  BytesOf(file)[7] = 100;
  EXPECT_EQ(file.fileName.View(), "A.ZIP       ");
  // Integers are kept low byte first, whatever the machine's own order.
  file.fileSize = -2;
  EXPECT_EQ(BytesOf(std::as_const(file)).substr(22, 4), "\xFE\xFF\xFF\xFF");
  file.downloads += 0x1234;
  EXPECT_EQ(BytesOf(std::as_const(file)).substr(30, 2), "\x34\x12");
  // The bytes 01 and 80 make 0x8001, which a signed field reads as -32767. The unsigned downloads
  // field below takes its high byte FF as 0xFF34.
  BytesOf(file)[4] = 0x01;
  BytesOf(file)[5] = char(0x80);
  EXPECT_EQ(file.descLength, -32767);
  BytesOf(file)[31] = char(0xFF);
  EXPECT_EQ(file.downloads, 0xFF34);

  std::array<uint8_t, 2> bits{};
  SetBit(bits, 0, true);
  SetBit(bits, 16, true);
  SetAddressEntry(bits, 9, true);
  EXPECT_THAT(bits, ElementsAre(0x80, 0x01));
  EXPECT_EQ(FileAreaHeaderName("C:\\FB", 100), "C:\\FB\\AREA1\\FLH00100.BBS");
  EXPECT_EQ(AreaHeaderFileName("C:\\FB\\", 101), "C:\\FB\\AREA2\\FL00101.ASC");
  // The code is the byte 013 (octal), a b, the high half of the colour in decimal and the low half
  // as a hex digit: 31 = 1 * 16 + 15 gives 1F, and 174 = 10 * 16 + 14 gives 10E.
  EXPECT_EQ(ColourCode(31) + ColourCode(174), "\013b1F\013b10E");
}

// A hundred areas to a folder, and the area's number in at least five digits.
TEST(Records, AnAreasFilesAreNamedInTheFolderOfItsHundred) {
  const struct {
    std::string_view base;
    int64_t area;
    const char* name;
  } cases[] = {
      {"C:\\EZY\\FILEBASE", 1, "C:\\EZY\\FILEBASE\\AREA1\\FLH00001.BBS"},
      {"C:\\EZY\\FILEBASE\\", 100, "C:\\EZY\\FILEBASE\\AREA1\\FLH00100.BBS"},
      {"C:\\EZY\\FILEBASE", 101, "C:\\EZY\\FILEBASE\\AREA2\\FLH00101.BBS"},
      {"D:/BASE//", 123456, "D:/BASE\\AREA1235\\FLH123456.BBS"},
      {"\\", 7, "\\AREA1\\FLH00007.BBS"},
      {"", 7, "AREA1\\FLH00007.BBS"},
  };
  // The folder is (area - 1) / 100 + 1, so 100 is still in AREA1, 101 is in AREA2 and 123456 in
  // AREA1235. Slashes at the end of the base shrink to one backslash, a lone backslash stays the
  // root, and an empty base gives a relative name.
  for (const auto& c : cases) {
    EXPECT_EQ(AreaFileName(c.base, c.area, "FLH", ".BBS"), c.name) << c.base << ' ' << c.area;
  }
}

TEST_F(Library, TheDefaultConfigurationHasItsBytes) {
  const std::string bytes = Read("ORVANTA.CFG");
  const struct {
    // Texts with zero bytes inside are given with their length, as a plain literal would end at
    // the first zero. The 14 bytes at 168 are 1000 in four bytes, low byte first, then nine
    // characters and one blank of padding.
    int offset;
    std::string bytes;
  } cases[] = {
      {40, "*SBOX "},
      {168, {"\xE8\x03\0\0<Offline> ", 14}},
      {245, "C:\\ORVANTA "},
      {298, {"\x1E\0\x17\0\x1B\0\x1F\0\x0B\x04\0C", 12}},
      {415, {"\x7E\x09\0\x0F\0\x0E\0\x0A\0A", 10}},
      {450, {"\x1E\0ALLFILES.LSTNEWFILES.LST            A", 39}},
      {739, "Not Described Yet "},
      {789, "C:\\EZY "},
      {1046, {"\x07\0\xE7\x03\0\0C:\\DELETED ", 17}},
      {1105, {"\x01\0\0NEWS ", 8}},
      {1363, '\0' + std::string(257, '\xFF')},
  };
  for (const auto& c : cases)
    EXPECT_EQ(bytes.substr(c.offset, c.bytes.size()), c.bytes) << c.offset;
}

TEST_F(Library, StartUpSettlesTheDirectoriesOrSaysWhyNot) {
  Configure([](ConfigRecord& config) {
    config.productDir.Set("D:\\SUITE");
    config.hostDir.Set("");
  });
  // A variable that is set wins over the configuration; capitals, a trailing blank and the closing
  // backslash are put right, but a leading blank is refused. With both empty, the product
  // directory comes from the configuration, and the host directory, empty there too, takes the
  // same value. Refused syntax or drives end with errorlevel 0; a missing directory gives 76, and
  // one without ORVANTA.CFG gives 53.
  const struct {
    const char *orvanta, *ezy;
    int errorlevel;
    const char* said;
  } cases[] = {
      {"c:\\orvanta\\", "C:\\ ", 0, "C:\\ORVANTA\\ C:\\\n"},
      {"", "", 0, "D:\\SUITE\\ D:\\SUITE\\\n"},
      {"", " C:\\EZY", 0, "■ Invalid syntax specified on environment variable\n"},
      {"Q:\\X", "", 0, "■ Invalid drive specified on environment variable\n"},
      {"", "C:\\NONE", 76, "0100:0035\n"},
      {"C:\\NONE", "", 76, "■ Environment:\n  EZY=\n  ORVANTA=C:\\NONE\n  PATH='C:\\NONE'\n"},
      {"C:\\EZY", "", 53, "on file ORVANTA.CFG at 'C:\\EZY\\'\n"},
  };
  // StartSuite does not return when it refuses, so its message stays in the output; the
  // directories replace the output only after a good start.
  const auto sayDirectories = [this](const std::string&) {
    const Suite suite = StartSuite({.reportsBadDirectory = true});
    terminal.output = suite.productDir + ' ' + suite.hostDir + '\n';
  };
  for (const auto& c : cases) {
    SetVariable("ORVANTA", c.orvanta);
    SetVariable("EZY", c.ezy);
    EXPECT_EQ(Run(sayDirectories), c.errorlevel) << c.said;
    EXPECT_THAT(terminal.output, HasSubstr(c.said));
  }
}

// Without reportsBadDirectory a missing directory gives a short message and errorlevel 0, not 76,
// and noConfigMessage does the same for a missing ORVANTA.CFG. A failing look at either is still a
// fatal report with its own errorlevel.
TEST_F(Library, StartUpRefusesOnlyWhatIsNotThereAndReportsWhatCannotBeLookedAt) {
  const struct {
    const char *orvanta, *ezy, *failing;
    DosError error;
    int errorlevel;
    const char* said;
  } cases[] = {
      {"C:\\NONE", "", "", DosError::None, 0, "■ Error  76 : unable to continue\n"},
      {"C:\\ORVANTA", "", "C:\\ORVANTA", DosError::DeviceIoError, 57, "0100:0030\n"},
      {"", "C:\\EZY", "C:\\EZY", DosError::AccessDenied, 75, "0100:0035\n"},
      {"C:\\EZY", "", "", DosError::None, 0, "■ No configuration\n"},
      {"C:\\ORVANTA", "", "ORVANTA.CFG", DosError::AccessDenied, 75,
       "■ Last file operation was on file ORVANTA.CFG at C:\\ORVANTA\\\n"},
  };
  for (const auto& c : cases) {
    SetVariable("ORVANTA", c.orvanta);
    SetVariable("EZY", c.ezy);
    FailOn(FileOperation::Stat, c.failing, c.error);
    EXPECT_EQ(Run([](auto&) { StartSuite({.noConfigMessage = "■ No configuration"}); }),
              c.errorlevel)
        << c.said;
    EXPECT_THAT(terminal.output, HasSubstr(c.said));
  }
}

TEST_F(Library, TheHostConfigurationIsNotPassedOverWhenItCannotBeLookedAt) {
  BuildBoard({});
  // With both names present CONFIG.1 is chosen. If looking at it fails, the run must end, since
  // falling back to CONFIG.EZY would quietly use the wrong node's settings.
  Write(JoinPath(kBoardHostDir, "CONFIG.1"), Read(JoinPath(kBoardHostDir, "CONFIG.EZY")));
  const auto name = [](auto&) { PrintLine(HostConfigName(kBoardHostDir).value_or("none")); };
  for (DosError error : {DosError::DeviceIoError, DosError::AccessDenied}) {
    FailOn(FileOperation::Stat, "CONFIG.1", error);
    EXPECT_EQ(Run(name), DosErrorCode(error));
  }
  seam.beforeFileOperation = {};
  EXPECT_EQ(Run(name), 0);
  EXPECT_EQ(terminal.output, "CONFIG.1\n");
  Ignore(DeleteFile(JoinPath(kBoardHostDir, "CONFIG.1")));
  EXPECT_EQ(Run(name), 0);
  EXPECT_EQ(terminal.output, "CONFIG.EZY\n");
}

TEST_F(Library, AFileThatMayBeMissingIsSoOnlyWhenItIsNotThere) {
  // Only a file that is not there gives an empty result. A failed look ends the run with 57 at
  // site 9, and a refused open of a file that exists with 75.
  const auto open = [](auto&) {
    const bool opened =
        OpenUnlessMissing("X.DAT", CallSite{9}, {"C:\\ORVANTA\\", "X.DAT"}).has_value();
    PrintLine(opened ? "opened" : "missing");
  };
  EXPECT_EQ(Run(open), 0);
  EXPECT_EQ(terminal.output, "missing\n");
  FailOn(FileOperation::Stat, "X.DAT", DosError::DeviceIoError);
  EXPECT_EQ(Run(open), 57);
  EXPECT_THAT(terminal.output, HasSubstr("0100:0009"));
  seam.beforeFileOperation = {};
  Write("X.DAT", "x");
  FailOn(FileOperation::Open, "X.DAT", DosError::AccessDenied);
  EXPECT_EQ(Run(open), 75);
  EXPECT_THAT(terminal.output, HasSubstr("on file X.DAT at C:\\ORVANTA\\\n"));
  seam.beforeFileOperation = {};
  EXPECT_EQ(Run(open), 0);
  EXPECT_EQ(terminal.output, "opened\n");
}

TEST_F(Library, TheFatalReportNamesErrorSiteAndFile) {
  const auto readPastEnd = [](auto&) { LanguageFile("C:\\ORVANTA", {}).Line(563, CallSite{5}); };
  EXPECT_EQ(Run(readPastEnd, "/trim 7"), 62);
  EXPECT_THAT(BufferToArray(terminal.output),
              ElementsAre("■ Error 62 occured (Input past end) at SRCLIN: 0100:0005",
                          testing::StartsWith("■ Program currently executing is /"),
                          "■ Incoming parameters are /TRIM 7",
                          "■ Last file operation was on file ORVANTA.LNG at C:\\ORVANTA",
                          "■ Please record these details and report to your nearest support site",
                          "■ Exiting with errorlevel  62 "));
}

TEST_F(Library, TheFatalReportAddsWhatEachClassOfErrorNeeds) {
  SetVariable("EZY", "");
  SetVariable("ORVANTA", "C:\\SUITE");
  const std::string fileLine = "■ Last file operation was on file FILES.EZY at C:\\EZY\\";
  // Errors 64 and 86 add the file line, 76 adds the environment, and 3, 61, 87 and 100 add
  // nothing.
  const struct {
    int error, site;
    std::vector<std::string> lines;  // without the program's path and the two closing lines
  } cases[] = {
      {3, 7, {"■ Error 3 occured (Undefined error) at SRCLIN: 0100:0007"}},
      {100, 1234, {"■ Error 100 occured (Insufficient number of elements) at SRCLIN: 0100:1234"}},
      {86, 9, {"■ Error 86 occured (Sharing conflict) at SRCLIN: 0100:0009", fileLine}},
      {64, 0, {"■ Error 64 occured (Bad filename) at SRCLIN: 0100:0000", fileLine}},
      {87, 0, {"■ Error 87 occured (Read-only conflict) at SRCLIN: 0100:0000"}},
      {61, 0, {"■ Error 61 occured (Disk is full) at SRCLIN: 0100:0000"}},
      {76,
       35,
       {"■ Error 76 occured (Path not found) at SRCLIN: 0100:0035",
        "■ Environment:", "  EZY=", "  ORVANTA=C:\\SUITE", "  PATH=C:\\EZY\\", "  FILE=FILES.EZY"}},
  };
  for (const auto& c : cases) {
    const auto error = static_cast<DosError>(c.error);
    std::vector<std::string> lines =
        ErrorReportLines({error, {c.site}, "C:\\EZY\\", "FILES.EZY"}, "");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_THAT(lines[1], testing::StartsWith("■ Program currently executing is "));
    // The line naming the program depends on where the test runs, so it is checked by its start
    // and then taken out before the exact comparison.
    lines.erase(lines.begin() + 1);
    std::vector<std::string> expected = c.lines;
    expected.push_back("■ Please record these details and report to your nearest support site");
    expected.push_back("■ Exiting with errorlevel  " + std::to_string(c.error) + " ");
    EXPECT_EQ(lines, expected) << c.error;
  }
  const auto memory = ErrorReportLines({DosError::OutOfMemory}, "");
  ASSERT_EQ(memory.size(), 5u);
  EXPECT_THAT(memory[2],
              testing::MatchesRegex("■ Memory details are : Free mem: [0-9]+  Stack: [0-9]+ "));
}

TEST_F(Library, TheHostConstantsAreTakenFromTheirBytes) {
  const struct {
    // An octal escape takes at most three digits, so "\0041.09" is the byte 4 followed by 1.09. In
    // the second case the length byte covers just "1.", and the host is accepted all the same.
    std::string version;  // the length byte and the characters behind it
    bool supported;
  } cases[] = {{"\0041.09", false}, {"\0021.10", true}, {"\0041.11", true}};
  for (const auto& c : cases) {
    std::string bytes = c.version;
    // Fills up to offset 159, where two 16-bit numbers follow, low byte first: 0x2710 = 10000 and
    // 0x9C40 = 40000, which would be negative in a signed field.
    bytes.resize(159, ' ');
    Write("C:\\HOST\\CONSTANT.EZY", bytes + "\x10\x27\x40\x9C");
    const HostConstantsRecord constants = ReadHostConstants("C:\\HOST\\");
    EXPECT_EQ(IsSupportedVersion(constants), c.supported) << c.version;
    EXPECT_EQ(constants.messageAreaSlots, 10000);
    EXPECT_EQ(constants.maxFileAreas, 40000);
  }
}

TEST_F(Library, ALanguageLineIsItsFirst79CharactersWithoutTrailingBlanks) {
  const std::string full(79, 'x');
  Write("L.LNG", "  A" + Blanks(76) + "\r\n" + full + "\r\n" + Blanks(79) + "\r\n");
  const LanguageFile language("C:\\ORVANTA", {}, "L.LNG");
  EXPECT_EQ(language.Line(1), "  A");
  EXPECT_EQ(language.Line(2), full);
  EXPECT_EQ(language.Line(3), "");
  EXPECT_EQ(language.LineOrEmpty(4), "");
  FailOn(FileOperation::Read, "L.LNG", DosError::DeviceIoError);
  // LineOrEmpty forgives a line past the end, but not a failed read of that same line.
  EXPECT_EQ(Run([&](auto&) { language.LineOrEmpty(4); }), 57);
}

TEST_F(Library, OnlyTheEndOfAFileEndsARecordLoop) {
  // Two whole records of three bytes and a cut one: the loop sees two, then the end.
  Write("R", "abcdefgh");
  struct Three {
    char bytes[3];
  };
  const auto readAll = [this](auto&) {
    const File file = OpenOrFail("C:\\ORVANTA", "R", Access::Read);
    ReadBuffer buffer(file);
    Three record;
    // Records count from 1. The two bytes left over end the loop like a true end of file, while a
    // device error ends the run.
    for (int n = 1; ReadOrEnd(buffer, file, n, record, CallSite{7}) == ReadResult::Read; ++n) {
      terminal.output.append(record.bytes, 3);
    }
  };
  EXPECT_EQ(Run(readAll), 0);
  EXPECT_EQ(terminal.output, "abcdef");
  FailOn(FileOperation::Read, "R", DosError::DeviceIoError);
  EXPECT_EQ(Run(readAll), 57);
  EXPECT_THAT(terminal.output, HasSubstr("0100:0007"));
}

TEST_F(Library, TheLogGetsHeadingAndLinesOrEndsTheRun) {
  const auto logTwoLines = [](const std::string& path) {
    // StartLog writes the blank line and the heading itself. If the log cannot be opened, it ends
    // the run with 76 before a line is written.
    const Log log = StartLog(path, "Title");
    log.WriteLogLine("quiet");
    log.WriteLogLine("loud", Echo::Yes);
  };
  EXPECT_EQ(Run(logTwoLines, "A.LOG"), 0);
  EXPECT_EQ(terminal.output, "loud\n");
  EXPECT_EQ(Read("A.LOG"),
            " \r\n-------- Thu 05 Mar 2026, Title\r\n* 09:05  quiet\r\n* 09:05  loud\r\n");
  EXPECT_EQ(Run(logTwoLines, "NOWHERE\\A.LOG"), 76);
}

TEST_F(Library, AnOldHostIsRefused) {
  // A letter behind the number, as in 1.10g0, does not spoil the comparison. A refusal ends with
  // errorlevel 0.
  for (const auto& [version, refused] :
       {std::pair{"1.02", true}, {"1.10g0", false}, {"2.00", false}}) {
    BuildBoard({.version = version});
    EXPECT_EQ(Run([](auto&) { RequireHostVersion(ReadHostConstants(kBoardHostDir)); }), 0);
    EXPECT_EQ(terminal.output, refused ? "■ This product requires Ezycom 1.10 or greater\n" : "");
  }
}

TEST_F(Library, ABufferedReaderGivesWholePiecesFromAnywhere) {
  std::string bytes;
  for (int i = 0; i < 40'000; ++i) bytes += ZeroPadded(i, 5);
  Write("A", bytes);
  const auto file = OpenFile("A", Access::Read);
  ReadBuffer buffer(*file);
  // The file has 200000 bytes. Piece 13107 starts at 65535 and so lies across the 64K mark; the
  // later jumps go to the last piece, back to the start and forward again.
  for (int i : {0, 13107, 13108, 39999, 5, 30000})
    EXPECT_EQ(*buffer.Bytes(5 * i, 5), ZeroPadded(i, 5));
  // Two bytes are left at 199998, so five are an error and not a short piece. A negative offset
  // gives the same error.
  EXPECT_EQ(buffer.Bytes(199'998, 5).Error(), DosError::InputPastEnd);
  EXPECT_EQ(buffer.Bytes(-5, 5).Error(), DosError::InputPastEnd);
}

// What it has read it gives without a read; anything else it does not give, and does not read.
TEST_F(Library, ABufferedReaderHoldsWhatItHasRead) {
  Write("A", "0123456789");
  const auto file = OpenFile("A", Access::Read);
  ReadBuffer buffer(*file);
  EXPECT_EQ(buffer.Held(0, 1), nullptr);
  EXPECT_EQ(*buffer.Bytes(2, 3), "234");
  FailOn(FileOperation::Read, "A", DosError::DeviceIoError);
  // Asking for three bytes at 2 has read on to the end of the file. With reads now failing, the
  // eight bytes from 2 can only come from the buffer.
  EXPECT_EQ(std::string_view(buffer.Held(2, 8), 8), "23456789");
  EXPECT_EQ(std::string_view(buffer.Held(5, 1), 1), "5");
  // Byte 1 lies before what was read, 9 + 2 passes the end, and an empty or negative range is not
  // held either.
  for (const auto& [offset, count] : {std::pair{1, 2}, {9, 2}, {4, 0}, {-1, 3}})
    EXPECT_EQ(buffer.Held(offset, count), nullptr) << offset << " " << count;
  EXPECT_EQ(buffer.Bytes(1, 2).Error(), DosError::DeviceIoError);
}

// Ten records of five bytes and a cut one. A walk takes them in blocks, as far as they are read.
TEST_F(Library, ABufferedReaderGivesTheWholeRecordsItHasRead) {
  struct Five {
    char bytes[5];
  };
  std::string bytes;
  for (int i = 1; i <= 10; ++i) bytes += ZeroPadded(i, 5);
  Write("R", bytes + "xy");
  const auto file = OpenFile("R", Access::Read);
  ReadBuffer buffer(*file);
  // Returns at most the number asked for, and fewer where the file ends: 5 from record 9 gives 9
  // and 10, without the cut one. Starting at 11, which has no whole record, is an error and not an
  // empty result.
  const auto whole = [&](int64_t n, int64_t most) {
    const auto records = buffer.WholeRecords<Five>(n, most);
    std::string text;
    for (const Five& record : *records) text.append(record.bytes, 5);
    return text;
  };
  EXPECT_EQ(whole(3, 2), "0000300004");
  EXPECT_EQ(whole(9, 5), "0000900010");
  EXPECT_EQ(buffer.WholeRecords<Five>(11, 1).Error(), DosError::InputPastEnd);
  EXPECT_EQ(whole(1, 1), "00001");

  // A new buffer holds nothing yet, so this request has to read and meets the fault.
  ReadBuffer failing(*file);
  FailOn(FileOperation::Read, "R", DosError::DeviceIoError);
  EXPECT_EQ(failing.WholeRecords<Five>(1, 10).Error(), DosError::DeviceIoError);
}

// It reads ahead only as far as the file went when it was opened, but what it is asked for beyond
// that it still reads, to the end that the file has now.
TEST_F(Library, ABufferedReaderReadsOnPastTheLengthAFileHadWhenOpened) {
  Write("GROWS", "0123456789");
  const auto grows = OpenFile("GROWS", Access::Read);
  ReadBuffer buffer(*grows);
  EXPECT_EQ(*buffer.Bytes(0, 4), "0123");
  Write("GROWS", "0123456789abcdefghij");
  // Bytes 5 to 14 cross the old length of 10, and 15 to 19 lie wholly beyond it. The last request
  // would need byte 20, one past the new end.
  EXPECT_EQ(*buffer.Bytes(5, 10), "56789abcde");
  EXPECT_EQ(*buffer.Bytes(15, 5), "fghij");
  EXPECT_EQ(buffer.Bytes(16, 5).Error(), DosError::InputPastEnd);
}

}  // namespace
