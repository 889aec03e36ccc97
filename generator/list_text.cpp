#include "generator/list_text.h"

#include "generator/run.h"
#include "lib/text/record_text.h"
#include "lib/text/strings.h"

namespace generator {
namespace {

// Whatever the corners, the rules between them are single lines.
struct AreaHeaderStyle {
  std::string_view keyword;
  char topLeft, topRight, left, right, bottomLeft, bottomRight;
};

constexpr AreaHeaderStyle kStyles[] = {
    {"*SBOX", '┌', '┐', '│', '│', '└', '┘'},   //
    {"*DBOX", '╔', '╗', '║', '│', '╚', '╝'},   //
    {"*LINE", '─', '─', '─', '─', '─', '─'},   //
    {"*DLINE", '═', '═', '═', '═', '═', '═'},  //
    {"*STAR", '*', '*', '*', '*', '*', '*'},
};

// What goes before and after an area's footer.
constexpr std::string_view kBlankLine = " \r\n";

// A line of a frame, onto the end of `block`.
void PutFramed(std::string& block, char left, std::string_view text, char right) {
  block.append(1, ' ').append(1, left).append(text).append(1, right).append(endLine);
}

}  // namespace

std::string CreationLine(DateTime now, DateOrder order) {
  return "           List created by " + std::string(kTitle) + ", on " +
         LongDateText(now.date, order) + ", at " + TimeText(now.time).append(endLine);
}

std::string AreaHeaderBlock(const ConfigRecord& config, const Area& area) {
  // A number too wide for its field takes the room behind the name, so the frame stays where it is.
  static constexpr FigureMask kNumber(" Area ###: ");
  const std::string title =
      Pad(FormatUsing(area.number, kNumber, Overflow::Widen) + RecordText(area.Name()).Text(), 74);
  const auto style =
      std::ranges::find(kStyles, config.headerStyle.Text(), &AreaHeaderStyle::keyword);
  if (style == std::end(kStyles)) {
    const std::string rule(config.headerStyle.Whole());
    return ArrayToBuffer({rule, "  " + title, rule});
  }
  static const std::string kRule = Repeat('─', 75);
  std::string block;
  block.reserve(3 * (kRule.size() + 5));
  PutFramed(block, style->topLeft, kRule, style->topRight);
  PutFramed(block, style->left, title + ' ', style->right);
  PutFramed(block, style->bottomLeft, kRule, style->bottomRight);
  return block;
}

// The figures go in from the right, so that one which must push the rest of its line on moves
// none that is still to come.

std::string AreaFooterBlock(const Lines& lines, const Tally& shown, const AreaTotals& area) {
  // Only two of the lines take values: the others go in as they are.
  constexpr size_t kFiguresLine = 1, kMostLine = 3;
  std::string figures = lines[kFiguresLine], most = lines[kMostLine];
  static constexpr FigureMask kDownloads("##,###"), kSize("#,###,###"), kCount("#,###");
  PutFigureAt(figures, 68, Count(shown.downloads), kDownloads);
  PutFigureAt(figures, 37, Size(shown.kb, SizeUnit::Kilobytes), kSize);
  PutFigureAt(figures, 11, Count(shown.files), kCount);
  PutFigureAt(most, 53, Count(area.mostCount), kCount);
  PutAt(most, 35, RecordText(area.mostName).Text());
  const auto lineAt = [&](size_t n) -> const std::string& {
    return n == kFiguresLine ? figures : n == kMostLine ? most : lines[n];
  };
  size_t size = 2 * kBlankLine.size();
  for (size_t n = 0; n < lines.size(); ++n) size += lineAt(n).size() + endLine.size();
  std::string block;
  block.reserve(size);
  block.append(kBlankLine);
  for (size_t n = 0; n < lines.size(); ++n) block.append(lineAt(n)).append(endLine);
  return block.append(kBlankLine);
}

std::string ListFooter(Lines lines, std::string_view date, const Tally& shown, int64_t areas) {
  PutAt(lines[1], 38, date);
  PutFigureAt(lines[3], 73, Count(areas), "####");
  PutFigureAt(lines[3], 57, Count(shown.downloads), "##,###");
  PutFigureAt(lines[3], 31, Size(shown.kb, SizeUnit::Kilobytes), "#,###,###");
  PutFigureAt(lines[3], 10, Count(shown.files), "##,###");
  return ArrayToBuffer(lines);
}

}  // namespace generator
