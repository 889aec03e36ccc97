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

// Record text put in at `at` (from 0) as it may be shown, over what is there.
void PutShown(std::string& line, size_t at, std::string_view text) {
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  RecordText(text).CopyTo(&line[at]);
}

// A line of a frame, onto the end of `block`.
void PutFramed(std::string& block, char left, std::string_view text, char right) {
  block.append(1, ' ').append(1, left).append(text).append(1, right).append(endLine);
}

// " Area 12: " and the area's name as it may be shown, with blanks after them up to the width, onto
// the end of `out`. A number too wide for its field takes the room behind the name.
void PutAreaTitle(std::string& out, const Area& area, size_t width) {
  static constexpr FigureMask kNumber(" Area ###: ");
  const size_t start = out.size();
  out += FormatUsing(area.number, kNumber, Overflow::Widen);
  PutShown(out, out.size(), area.Name());
  if (out.size() - start < width) out.append(width - (out.size() - start), ' ');
}

}  // namespace

std::string CreationLine(DateTime now, DateOrder order) {
  return "           List created by " + std::string(kTitle) + ", on " +
         LongDateText(now.date, order) + ", at " + TimeText(now.time).append(endLine);
}

std::string AreaHeaderBlock(const ConfigRecord& config, const Area& area) {
  constexpr size_t kTitleWidth = 74;
  const auto style =
      std::ranges::find(kStyles, config.headerStyle.Text(), &AreaHeaderStyle::keyword);
  if (style == std::end(kStyles)) {
    std::string title = "  ";
    PutAreaTitle(title, area, kTitleWidth);
    const std::string rule(config.headerStyle.Whole());
    return ArrayToBuffer({rule, title, rule});
  }
  static const std::string kRule = Repeat('─', kTitleWidth + 1);
  std::string block;
  block.reserve(3 * (kRule.size() + 5));
  PutFramed(block, style->topLeft, kRule, style->topRight);
  block.append(1, ' ').append(1, style->left);
  PutAreaTitle(block, area, kTitleWidth);
  block.append(1, ' ').append(1, style->right).append(endLine);
  PutFramed(block, style->bottomLeft, kRule, style->bottomRight);
  return block;
}

// The figures go in from the right, so that one which must push the rest of its line on moves
// none that is still to come.

AreaFooter::AreaFooter(const Lines& lines, const AreaTotals& area)
    : lines_(lines), most_(lines[kMostLine]) {
  static constexpr FigureMask kCount("#,###");
  PutFigureAt(most_, 53, Count(area.mostCount), kCount);
  PutShown(most_, 34, area.mostName);
}

std::string AreaFooter::Block(const Tally& shown) const {
  static constexpr FigureMask kDownloads("##,###"), kSize("#,###,###"), kCount("#,###");
  std::string figures = lines_[kFiguresLine];
  PutFigureAt(figures, 68, Count(shown.downloads), kDownloads);
  PutFigureAt(figures, 37, Size(shown.kb, SizeUnit::Kilobytes), kSize);
  PutFigureAt(figures, 11, Count(shown.files), kCount);
  const auto lineAt = [&](size_t n) -> const std::string& {
    return n == kFiguresLine ? figures : n == kMostLine ? most_ : lines_[n];
  };
  size_t size = 2 * kBlankLine.size();
  for (size_t n = 0; n < lines_.size(); ++n) size += lineAt(n).size() + endLine.size();
  std::string block;
  block.reserve(size);
  block.append(kBlankLine);
  for (size_t n = 0; n < lines_.size(); ++n) block.append(lineAt(n)).append(endLine);
  block.append(kBlankLine);
  return block;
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
