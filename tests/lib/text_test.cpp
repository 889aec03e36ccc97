#include "lib/dos/paths.h"
#include "lib/host/file_base.h"
#include "lib/text/bulletin.h"
#include "lib/text/record_text.h"
#include "lib/text/strings.h"
#include "tests/support/board_test.h"

namespace {

TEST(Masks, FormatWholeNumbers) {
  const struct {
    const char* mask;
    int64_t number;
    const char* text;
  } cases[] = {
      {"##,###", 12345, "12,345"},
      {"##,###", 0, "     0"},
      {"#,###,###", 1234567, "1,234,567"},
      {"+###", -4, "  -4"},
      {"+###", 4, "  +4"},
      {"###", 12345, "%45"},
      {"###", 1000, "%00"},
      {"###", -100, "%00"},
      {"$$###", 42, "  $42"},
      {"**$##.##", 5, "***$5.00"},
      {"#,###,###.#", 1200, "    1,200.0"},
      {"##,### files", 1234567, "%4,567 files"},
      {" ####: ", 7, "    7: "},
      {"Area ###", 12, "Area  12"},
      {"#,###", 999, "  999"},
      {"#,###", 10000, "%,000"},
      {"##,###,###", -1234567, "-1,234,567"},
      {"###", -5, " -5"},
      {"##", 0, " 0"},
      {"**###", 12, "***12"},
      {"**###", -12, "**-12"},
      {"**##", 12345, "%345"},
      {"$$#,###", 1234, " $1,234"},
      {"$$###", -42, " -$42"},
      {"$$##", 5, "  $5"},
      {"+$$##", 5, "  +$5"},
      {"+**##", 5, "***+5"},
      {"+###", 1000, "%000"},
      {"###.", 7, "  7."},
      {"       # - Sort by ", 3, "       3 - Sort by "},
      {".##", 0, ".00"},
      {"#,###,###", -1000, "   -1,000"},
      {"####################", INT64_MIN, "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatUsing(c.number, c.mask), c.text) << c.mask;
  EXPECT_EQ(FormatUsing(123456, "#,###k", Overflow::Widen), "123,456k");
}

// A mask made once as a constant is taken apart while compiling, as any mask is for each figure.
TEST(Masks, TakeAConstantMaskApartWhileCompiling) {
  static constexpr FigureMask kSize("Size: **$#,###.## kb");
  static_assert(kSize.before == "Size: " && kSize.after == " kb");
  static_assert(kSize.width == 11 && kSize.integerPlaces == 7 && kSize.decimals == 2);
  static_assert(kSize.fill == '*' && kSize.dollar && kSize.separators && kSize.point);
  EXPECT_EQ(FormatUsing(1234, kSize), "Size: **$1,234.00 kb");
  EXPECT_EQ(FormatFigure(Count(1234567), kSize), "Size: $1234567.00 kb");
}

// A size too wide for its field goes up a unit, so that its column stays where it was.
TEST(Masks, ShowASizeThatOutgrowsItsFieldInTheNextUnit) {
  const struct {
    const char* mask;
    SizeUnit unit;
    int64_t size;
    const char* text;
  } cases[] = {
      {"##,###k", SizeUnit::Kilobytes, 10, "    10k"},             // fits: as before
      {"##,###k", SizeUnit::Kilobytes, 99'999, "99,999k"},         // the widest that fits
      {"##,###k", SizeUnit::Kilobytes, 100'000, "    98M"},        // one digit over: 97.66
      {"##,###k", SizeUnit::Kilobytes, 204'800, "   200M"},        // a 200 MB file
      {"##,###k", SizeUnit::Kilobytes, 3'000'000'000, " 2,861G"},  // 2,929,687.5 M is too wide
      {"#,###,###", SizeUnit::Bytes, 12'345'678, "  12,056k"},     // the letter takes a place
      {"#,###,###", SizeUnit::Bytes, 2'000'000'000, "   1,907M"},  // 1,953,125 k is too wide
      {"#,###,### Kb", SizeUnit::Kilobytes, 12'345'678, "   12,056 Mb"},
      {"##,###,###kb", SizeUnit::Kilobytes, 123'456'789'012, "   117,738Gb"},  // 120,563,271 M
      {"#,###,###.#", SizeUnit::Kilobytes, 12'345'678, "  12,056.3M"},         // 12,056.33
      {"####", SizeUnit::Megabytes, 9'999, "9999"},
      {"####", SizeUnit::Megabytes, 10'240, " 10G"},
      {"####", SizeUnit::Megabytes, 258'048, "252G"},
      {"####", SizeUnit::Megabytes, 4 * 1024 * 1024, "  4T"},
      {"###", SizeUnit::Kilobytes, 1'536, " 2M"},  // 1.5: halves go to the even number
      {"###", SizeUnit::Kilobytes, 2'560, " 2M"},  // 2.5
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatSizeUsing(c.size, c.unit, c.mask), c.text) << c.mask << ' ' << c.size;
  }
}

// Any other figure is written whole, in the blanks in front of it where it may have them.
TEST(Masks, WriteAnyOtherFigureWhole) {
  const struct {
    const char* mask;
    int64_t number;
    const char* text;
  } masks[] = {
      {" Area ###: ", 123, " Area 123: "},
      {" Area ###: ", 1234, " Area 1234: "},  // the blank after the word stays
      {"Area  ###", 12345, "Area 12345"},
      {"   ####", 10000, "  10000"},
      {"  ###", 12345, " 12345"},  // what comes before the mask is unknown: one blank stays
      {"#,###", 12000, "12,000"},
  };
  for (const auto& c : masks) {
    EXPECT_EQ(FormatUsing(c.number, c.mask, Overflow::Widen), c.text) << c.mask << ' ' << c.number;
  }

  // After a frame, the figure takes all but one of the blanks in front of its field.
  const struct {
    const char* mask;
    int64_t number;
    const char* text;
  } leads[] = {
      {" │  ###", 123, " │  123"}, {" │  ###", 1234, " │ 1234"}, {" │  ###", 12345, " │ 12345"},
      {" │###", 1234, " │1234"},   {"  ###", 12345, " 12345"},
  };
  for (const auto& c : leads) EXPECT_EQ(FormatFigure(Whole(c.number), c.mask), c.text) << c.number;

  // Files at column 9, the size at column 23 with its unit after it.
  const std::string line = "Files:          Size:           Kb end";
  const struct {
    int64_t files, kb;
    const char* text;
  } puts[] = {
      {12, 10, "Files:    12    Size:        10 Kb end"},
      {12000, 12'345'678, "Files: 12000    Size:    12,056 Mb end"},
      {1234567, 99'999'999, "Files: 1234567  Size:    97,656 Mb end"},
  };
  for (const auto& c : puts) {
    std::string put = line;
    EXPECT_EQ(PutFigureAt(put, 23, Size(c.kb, SizeUnit::Kilobytes), "#,###,###").grown, 0);
    EXPECT_EQ(PutFigureAt(put, 9, Whole(c.files), "####").grown, 0);
    EXPECT_EQ(put, c.text) << c.files;
  }
  std::string tight = "N:....|";
  const Placed placed = PutFigureAt(tight, 3, Whole(12345), "####");
  EXPECT_EQ(tight, "N:12345|");
  EXPECT_EQ(placed.first, 3);
  EXPECT_EQ(placed.end, 8);
  EXPECT_EQ(placed.grown, 1);
}

// A figure too wide for its field takes the blanks beside it, keeping one next to any text; then
// a count drops its separators and goes to k, M or G, and a size goes up a unit. The frame stays.
TEST(Masks, FitAFigureBetweenTheTextsBesideItsField) {
  // The field is columns 14 to 19; three blanks and a frame character follow it.
  const std::string downloads = "│ Downloads:" + Blanks(10) + "│";
  // The field is columns 3 to 6, with text right against it on both sides.
  const std::string tight = "N:    |";
  const struct {
    const std::string& line;
    int column;
    Figure figure;
    const char* mask;
    const char* text;
    int first, end, grown;
  } cases[] = {
      {downloads, 14, Count(12'345), "##,###", "│ Downloads: 12,345   │", 14, 20, 0},  // fits
      {downloads, 14, Count(7), "##,###", "│ Downloads:      7   │", 14, 20, 0},
      {downloads, 14, Count(192'345), "##,###", "│ Downloads: 192,345  │", 14, 21, 0},
      {downloads, 14, Count(19'234'567), "##,###", "│ Downloads: 19234567 │", 14, 22, 0},
      {downloads, 14, Count(786'420'123), "##,###", "│ Downloads: 786,420k │", 14, 22, 0},
      {downloads, 14, Count(2'147'483'647), "##,###", "│ Downloads: 2147484k │", 14, 22, 0},
      {downloads, 14, Count(123'456'789'012), "##,###", "│ Downloads: 123,457M │", 14, 22, 0},
      {downloads, 14, Whole(123'456'789), "######", "│ Downloads: 123456789 │", 14, 23, 1},
      {tight, 3, Count(9'999), "####", "N:9999|", 3, 7, 0},
      {tight, 3, Count(12'345), "####", "N: 12k|", 3, 7, 0},
      {tight, 3, Count(12'500), "####", "N: 12k|", 3, 7, 0},  // halves go to the even number
      {tight, 3, Count(13'500), "####", "N: 14k|", 3, 7, 0},
      {tight, 3, Count(65'535), "####", "N: 66k|", 3, 7, 0},
      {tight, 3, Count(1'234'567), "####", "N:  1M|", 3, 7, 0},
      {tight, 3, Whole(12'345), "####", "N:12345|", 3, 8, 1},
      {tight, 3, Size(123'456, SizeUnit::Kilobytes), "####", "N:121M|", 3, 7, 0},
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    const Placed placed = PutFigureAt(line, c.column, c.figure, c.mask);
    EXPECT_EQ(line, c.text) << c.figure.value;
    EXPECT_EQ(placed.first, c.first) << c.figure.value;
    EXPECT_EQ(placed.end, c.end) << c.figure.value;
    EXPECT_EQ(placed.grown, c.grown) << c.figure.value;
  }

  // At the start of a line every blank may be taken; at either end of a mask, all but one.
  std::string start = "   ## |";
  PutFigureAt(start, 4, Count(12'345), "##");
  EXPECT_EQ(start, "12345 |");
  EXPECT_EQ(FormatFigure(Count(12'345), "   ## |"), "  12k |");
  EXPECT_EQ(FormatFigure(Count(12'345), "   ##   "), " 12345  ");
  // A size takes the room before it goes up a unit, and keeps its letter where the line has one.
  EXPECT_EQ(FormatFigure(Size(123'456, SizeUnit::Kilobytes), "Kb:   #### │"), "Kb: 123456 │");
  EXPECT_EQ(FormatFigure(Size(12'345'678, SizeUnit::Kilobytes), "Kb:   #### │"), "Kb: 12056M │");
  EXPECT_EQ(FormatFigure(Size(99'999'999, SizeUnit::Kilobytes), "  #,###,### Kb"),
            " 99,999,999 Kb");
  EXPECT_EQ(FormatFigure(Size(999'999'999, SizeUnit::Kilobytes), "  #,###,### Kb"),
            "    976,562 Mb");  // 976,562.499 M
  // Several in a line: each keeps a blank between itself and the next one's field.
  std::string row = "|" + Blanks(20) + "|";
  const FigureField fields[] = {
      {2, Count(1'234'567), "#####"}, {10, Count(7), "####"}, {16, Count(123'456), "#####"}};
  const std::vector<Placed> placed = PutFiguresAt(row, fields);
  EXPECT_EQ(row, "|1234567    7 123456 |");
  EXPECT_EQ(placed[0].end, 9);
  EXPECT_EQ(placed[2].first, 15);
}

TEST(Masks, RoundDecimalsHalfUp) {
  EXPECT_EQ(FormatRealUsing(.5, "##.##"), " 0.50");
  EXPECT_EQ(FormatRealUsing(.5, ".##"), ".50");
  EXPECT_EQ(FormatRealUsing(12.5, "###"), " 13");
  EXPECT_EQ(FormatRealUsing(999.995, "#,###.##"), "1,000.00");
  const struct {
    const char* mask;
    double number;
    const char* text;
  } cases[] = {
      {"##.##", 3.14159, " 3.14"},  {"##.##", -3.14159, "-3.14"}, {"#.##", 9.995, "%.00"},
      {".##", .996, "%00"},         {".##", .004, ".00"},         {"+##.#", 0, " +0.0"},
      {"+.##", .5, "+.50"},         {"$$.##", .5, "$0.50"},       {"**.##", .5, "*0.50"},
      {"###", 1e20, "%00"},         {"##.###", 2.5, " 2.500"},    {"###.##", 12.344999, " 12.34"},
      {"###.##", 12.345, " 12.35"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatRealUsing(c.number, c.mask), c.text) << c.mask;
}

TEST(Numbers, RoundHalvesToEvenAndReadLeadingDigits) {
  const int64_t halves[][2] = {{1, 0}, {3, 2}, {5, 2}, {7, 4}, {-3, -2}, {-5, -2}};
  for (const auto& [dividend, rounded] : halves) {
    EXPECT_EQ(DivideRounded(dividend, 2), rounded);
    EXPECT_EQ(RoundHalfEven(dividend / 2.0), rounded);
  }
  EXPECT_EQ(WholeValue("  7 STAT 3"), 7);
  EXPECT_EQ(WholeValue("-2.6x"), -3);
  EXPECT_EQ(WholeValue("INFO"), 0);
  EXPECT_GT(WholeValue(std::string(40, '9')), INT32_MAX);
  EXPECT_EQ(PrintedNumber(53) + PrintedNumber(-1), " 53 -1 ");
  EXPECT_EQ(RealText(.5) + RealText(100) + RealText(100.0078125), " .5 100 100.0078");
}

TEST(Dates, CountDaysFrom1980) {
  const struct {
    const char* monthFirst;
    DayNumber day;
  } cases[] = {
      {"01-01-1980", 1},
      {"01/01/80", 1},
      {"010180", 1},
      {"12-31-1980", 366},
      {"03-01-2000", 7366},
      {"03-01-2001", 7731},
      {"12-31-1979", 0},
      {"02-31-1995", 5541},
      {"13-01-1995", kInvalidDay},
      {"00-10-1995", kInvalidDay},
      {"02-32-1995", kInvalidDay},
      {"01-01-2066", kInvalidDay},
      {"01-01-199", kInvalidDay},
      {"", kInvalidDay},
  };
  for (const auto& c : cases) EXPECT_EQ(DateToDays(c.monthFirst), c.day) << c.monthFirst;
  EXPECT_EQ(DateTextToDays("25121995"), 5838);
  EXPECT_EQ(DateTextToDays("25/12/1995"), 5838);
  EXPECT_EQ(DateTextToDays("25/12/1995 "), kInvalidDay);
}

TEST(Dates, ConvertBetweenTheStoredForms) {
  EXPECT_EQ(PackDate({2026, 3, 5}), 23620);
  EXPECT_EQ(ConvertPackedDate(23620), 5032026);
  EXPECT_EQ(ConvertPackedDate(0), 0);
  EXPECT_EQ(ShortDecimalDate({2025, 3, 5}), 50325);
  EXPECT_EQ(FromShortDecimalDate(251279), (Date{2079, 12, 25}));
  EXPECT_EQ(FromShortDecimalDate(10180), (Date{1980, 1, 1}));
  EXPECT_EQ(LongDateText({2026, 3, 5}, DateOrder::MonthFirst), "03-05-2026");
  EXPECT_EQ(DateWeekday("03-05-2026"), 5);
  EXPECT_EQ(DateWeekday("12-25-95"), 2);
  EXPECT_EQ(DateWeekday("02-30-2026"), 0);
}

TEST(Strings, SearchWithQuestionMarks) {
  EXPECT_EQ(CountMatches("aXaYa", "a?a"), 1);
  EXPECT_EQ(FindLastMatch(kAnywhere, "ABB", "AB"), 1);
  EXPECT_EQ(FindLastMatch(2, "ABAB", "A?"), 1);
  const Lines names = {"Jane", "john", "John Smith"};
  EXPECT_EQ(FindLastNoCase(names, "J?HN"), 1);
  EXPECT_EQ(FindLastNoCase(names, "SMITHY"), -1);
}

TEST(Strings, CountZeroCharactersAsBlanks) {
  EXPECT_EQ(TrimBlanks(std::string(" \0ab c\0 ", 8)), "ab c");
  EXPECT_TRUE(IsBlank(std::string(" \0", 2)));
  EXPECT_TRUE(IsBlank(""));
  EXPECT_FALSE(IsBlank(" x"));
  EXPECT_EQ(CountLeadingBlanks(std::string(" \0 x", 4)), 3);
  EXPECT_EQ(FirstCharCode("\xE9"), 0xE9);
  EXPECT_EQ(FirstCharCode(""), -1);
  EXPECT_EQ(DayName(1) + DayName(7) + DayName(0) + DayName(8), "SunSat");
  EXPECT_EQ(MonthName(1) + MonthName(12) + MonthName(0) + MonthName(13), "JanDec");
}

// Control codes go out as blanks, one for one; the code page's upper half, whose bytes are negative
// as chars, is text and goes out as it is.
TEST(Strings, ShowRecordTextWithoutControlCodes) {
  using namespace std::string_view_literals;
  const struct {
    std::string_view stored, shown;
  } cases[] = {
      {"", ""},
      {"Ann Lee", "Ann Lee"},
      {"\x1b]0;PWN\x07\x1b[2J"sv, " ]0;PWN  [2J"},
      {"\0\x01\x1f \x7f~"sv, "     ~"},
      {"Ends\r\n"sv, "Ends  "},
      {"│ß■ÿ\xff\x80"sv, "│ß■ÿ\xff\x80"},
      // Bytes of the upper half, which are negative as chars, in one whole block of the scan.
      {"ÇüéâäàåçêëèïîìÄÅ", "ÇüéâäàåçêëèïîìÄÅ"},
      {"1234567\x1f"
       "abcdefgh"sv,
       "1234567 abcdefgh"},
      {"abcdefg\x7f"
       "12345678"sv,
       "abcdefg 12345678"},
      {"\xa0\xa0\xa0\xa0\xa0\xa0\xa0\x9f\x0a"sv, "\xa0\xa0\xa0\xa0\xa0\xa0\xa0\x9f "},
      // A name of eight to fifteen is looked at as its first eight bytes and its last eight.
      {"\x01"
       "2345678"sv,
       " 2345678"},
      {"README\x1b"
       "[2J.TXT"sv,
       "README [2J.TXT"},
      {"FILE_ID.DI\x7f"sv, "FILE_ID.DI "},
      // The last sixteen bytes are looked at together, over some of the block before them.
      {"\x1b"
       "123456789abcdef"sv,
       " 123456789abcdef"},
      {"0123456789abcdef\x1b"sv, "0123456789abcdef "},
      {"abcdefghijklmnopqrs\x01"sv, "abcdefghijklmnopqrs "},
      {"0123456789abcdef0123456789abcdef\x7f"sv, "0123456789abcdef0123456789abcdef "},
      {"0123456789abcdef0123456789abcdef~"sv, "0123456789abcdef0123456789abcdef~"},
  };
  for (const auto& [stored, shown] : cases) {
    const RecordText record(stored);
    EXPECT_EQ(record.Text(), shown);
    EXPECT_EQ(record.IsPlain(), stored == shown);
    std::string copied(stored.size(), '?');
    EXPECT_EQ(record.CopyTo(copied.data()), copied.data() + copied.size());
    EXPECT_EQ(copied, shown);
    TextWriter streamed;
    streamed << '[' << record << ']';
    EXPECT_EQ(streamed.Text(), "[" + std::string(shown) + "]");
  }
}

// A text copied in pieces of up to 48 bytes is told to hold a control code wherever in a piece it
// stands, and only then: codes 0 to 31 and 127 are, a blank and the upper half are not. Copied as
// shown, the code is a blank; as stored, it stays.
TEST(Strings, SeeAControlCodeAnywhereInACopiedPiece) {
  for (size_t size = 1; size <= ControlCodeWatch::kMostCopied; ++size) {
    for (const char other : {' ', '~', '\x80', '\xff'}) {
      const std::string plain(size, other);
      std::string stored(size + 1, '?'), shown(size + 1, '?');
      ControlCodeWatch watch;
      watch.Copy<Copied::AsStored>(stored.data(), plain.data(), size);
      watch.Copy<Copied::AsShown>(shown.data(), plain.data(), size);
      EXPECT_FALSE(watch.SawAny()) << size;
      EXPECT_EQ(stored, plain + '?');
      EXPECT_EQ(shown, plain + '?');
    }
    for (size_t place = 0; place < size; ++place) {
      for (const char code : {'\0', '\x1f', '\x7f'}) {
        std::string text(size, 'a'), blanked(size, 'a');
        text[place] = code;
        blanked[place] = ' ';
        for (const Copied copied : {Copied::AsStored, Copied::AsShown}) {
          std::string put(size + 1, '?');
          ControlCodeWatch watch;
          if (copied == Copied::AsStored) {
            watch.Copy<Copied::AsStored>(put.data(), text.data(), size);
          } else {
            watch.Copy<Copied::AsShown>(put.data(), text.data(), size);
          }
          EXPECT_TRUE(watch.SawAny()) << size << " " << place;
          EXPECT_EQ(put, (copied == Copied::AsStored ? text : blanked) + '?');
        }
      }
    }
  }
}

// A name fills sixteen places: its own characters as they are shown, then blanks, also where a
// damaged record holds more than its length says.
TEST(Strings, PutANameInSixteenPlaces) {
  using namespace std::string_view_literals;
  const struct {
    std::string_view stored;
    int length;
    std::string_view shown;
  } cases[] = {
      {"README.TXT", 10, "README.TXT      "},
      {"A", 1, "A               "},
      {"", 0, "                "},
      {"ABCDEFGHIJK\x7f"sv, 12, "ABCDEFGHIJK     "},
      {"ABC\x1bXYZ12345"sv, 5, "ABC X           "},
      {"\x01\x02TWELVE.ZIP"sv, 12, "  TWELVE.ZIP    "},
  };
  for (const auto& c : cases) {
    FileListHeaderRecord file;
    file.fileName.Set(c.stored);
    // The length is the field's first byte.
    BytesOf(file.fileName)[0] = static_cast<char>(c.length);
    std::string put(20, '?');
    PutNameInSixteen(put.data(), file.fileName);
    EXPECT_EQ(put, std::string(c.shown) + "????") << c.stored;
  }
}

TEST(Paths, AreJoinedAndJudged) {
  EXPECT_EQ(JoinPath("C:\\EZY\\", "A"), "C:\\EZY\\A");
  EXPECT_EQ(JoinPath("C:", "A"), "C:\\A");
  EXPECT_EQ(JoinPath("\\", "A"), "\\A");
  EXPECT_EQ(JoinPath("", "A"), "A");
  const std::string longest(64, 'A'), tooLong(65, 'A');
  for (std::string_view name : {"C:\\EZY\\FILES.BBS", "z:x", "Z:X", "A.B\\C.D", "\\A", "\x80~"}) {
    EXPECT_TRUE(ValidFileName(name)) << name;
  }
  EXPECT_TRUE(ValidFileName(longest));
  for (std::string_view name :
       {"",    "C:\\EZY\\", "A..B", ".X",    "C:\\\\X", "A B",   "1:X", "A/B",
        "A*",  "C:",        "AB:C", "A\\.B", "C:.X",    "X.Y.Z", "A;B", "A+B",
        "A=B", "A,B",       "[A]",  "A<B",   "A|B",     "\"A",   "A?",  "A\tB"}) {
    EXPECT_FALSE(ValidFileName(name)) << name;
  }
  EXPECT_FALSE(ValidFileName(tooLong));
}

using TextFiles = BoardTest;

TEST_F(TextFiles, LoadLineByLine) {
  const struct {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"A\r\n\r\nC\r\n", {"A", "", "C"}},
      {"A\n\nC", {"A", "", "C"}},
      {"A\rB\r\n", {"A", "B"}},
      {std::string("A\r\n\x1a\0\0", 6), {"A"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    Write("A.TXT", c.bytes);
    EXPECT_EQ(*LoadTextFile("A.TXT"), c.lines);
  }
  std::filesystem::permissions("A.TXT", std::filesystem::perms::owner_read);
  EXPECT_TRUE(LoadTextFile("A.TXT"));
  EXPECT_EQ(LoadTextFile("B.TXT").Error(), DosError::FileNotFound);
}

TEST_F(TextFiles, CountColumnsInBytesAlsoAcrossAFlush) {
  Bulletin screen = CreateBulletin("", "TEST");
  screen << Bright(Blue) << "ab";
  screen.plain.Flush();
  screen << AtColumns{12, 5} << "c" << AtColumn{6} << "d" << endLine;
  screen.Close();
  EXPECT_EQ(Read("TEST.ASC"), "ab  cd\r\n");
  EXPECT_EQ(Read("TEST.ANS"), "\x1b[1;34mab  c\r\n     d\r\n");
}

TEST_F(TextFiles, ReportAFailedWrite) {
  FailOn(FileOperation::Write, "A.TXT", DosError::DiskFull);
  const auto writeLine = [](const std::string&) {
    (CreateTextFile("", "A.TXT") << "line").Close();
  };
  EXPECT_EQ(Run(writeLine), 61);
}

TEST_F(TextFiles, ABulletinPairIsWhollyOldOrWhollyNewWhereverItsWritingFailsOrIsStopped) {
  // More than a buffer, so that some of it reaches the disk before the end.
  Bulletin gathered;
  gathered << Bright(Red) << std::string(100'000, 'x') << endLine;
  const std::string ansi(gathered.ansi.Text()), plain(gathered.plain.Text());
  Write("TEST.ANS", "old ansi");
  Write("TEST.ASC", "old plain");
  const auto workFiles = [this] {
    Lines names;
    for (const auto& entry : std::filesystem::directory_iterator(Native("ORVANTA"))) {
      if (entry.path().filename().string().starts_with('.')) names.push_back(entry.path());
    }
    return names;
  };
  ForEachFault(
      [&] { return Run([&](const std::string&) { WriteBulletin("", "TEST", gathered); }); },
      [&](const Outcome& outcome) {
        EXPECT_TRUE(outcome.killed || outcome.errorlevel == DosErrorCode(outcome.injected));
        const std::string nowAnsi = Read("TEST.ANS"), nowPlain = Read("TEST.ASC");
        EXPECT_THAT(nowAnsi, testing::AnyOf("old ansi", ansi));
        EXPECT_THAT(nowPlain, testing::AnyOf("old plain", plain));
        // The plain file follows the other.
        if (nowPlain == plain) {
          EXPECT_EQ(nowAnsi, ansi);
        }
        if (!outcome.killed) {
          EXPECT_THAT(workFiles(), IsEmpty());
        }
      });
}

}  // namespace
