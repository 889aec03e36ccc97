// NEWS: the news file as a pair of screens.
#include "lib/text/bulletin.h"
#include "misc/common.h"
#include "misc/news/source.h"

namespace misc {
namespace {

struct Palette {
  Ansi title, frame, body;
};

Ansi ColourOf(std::string_view number, Colour whenTooHigh) {
  const int64_t value = WholeValue(number);
  if (value < 0) return {"\x1b[0;"};
  const Colour colour = value > White ? whenTooHigh : static_cast<Colour>(value);
  return colour > LightGrey ? Bright(colour) : Dim(colour);
}

// The line holds at least one ";".
Palette PaletteOf(std::string_view colourLine) {
  const auto numbers = Split(colourLine, ";");
  return {ColourOf(numbers[0], Yellow), ColourOf(numbers[1], LightBlue),
          numbers.size() > 2 ? ColourOf(numbers[2], LightGrey) : Dim(LightGrey)};
}

std::string ScreenName(const ConfigRecord& config) {
  const std::string name = TrimBlanks(config.newsName.Whole());
  // An untouched entry field is all shading.
  if (ValidFileName(name) && name != Repeat('▒', config.newsName.kWidth)) {
    return name.substr(0, name.find('.'));
  }
  PrintLine("ERROR: Invalid filename format : " + name);
  PrintLine("       Using file name of 'NEWS'");
  return "NEWS";
}

// The date has at least six characters. "1-5-95" is shown as "01-05-95".
std::string ShownDate(const ItemHeader& header) {
  if (header.IsAlwaysNew()) return ShortDateText(Today(), DateOrder::DayFirst);
  std::string date = header.date;
  if (date.size() == 8) return date;
  if (date[1] == '-') date.insert(0, 1, '0');
  if (date[2] == '-' && date[4] == '-') date.insert(3, 1, '0');
  return date;
}

void WriteItemHeader(Bulletin& screen, const ItemHeader& header, const Palette& colours) {
  const std::string title = header.title.substr(0, 40);
  const std::string edge = Repeat('─', title.size() + 2);
  const int gap = 56 - title.size();
  screen << ' ' << endLine;
  screen << colours.frame << "  ┌" << edge << '┐' << Blanks(gap) << "┌──────────┐" << endLine;
  screen << colours.frame << "──┤ " << colours.title << title << colours.frame << " ├"
         << Repeat('─', gap) << "┤ " << colours.title << ShownDate(header) << colours.frame
         << " ├─────" << endLine;
  screen << colours.frame << "  └" << edge << '┘' << Blanks(gap) << "└──────────┘" << endLine;
  screen << ' ' << endLine;
}

void WriteClosingLines(Bulletin& screen, const Palette& colours) {
  constexpr char kHostWaitsForKey = 1;
  screen << colours.frame << Repeat('─', 78) << endLine;
  screen << colours.title << "OrvNews - created by Orvanta v1.00" << endLine;
  screen << colours.title << "─Press a key─" << kHostWaitsForKey << endLine;
  screen.ansi << Dim(LightGrey) << endLine;
}

struct RenderedNews {
  Bulletin screen;
  int64_t written = 0;
  std::string complaint;  // about the header before which the screen breaks off
};

RenderedNews RenderNews(std::span<const std::string> items, const Palette& colours) {
  RenderedNews news;
  for (const std::string& line : items) {
    if (line.starts_with(';')) continue;
    if (!IsItemHeader(line)) {
      news.screen << colours.body << Columns(line, 1, 79) << endLine;
    } else if (const auto header = ParseItemHeader(line); header && header->date.size() >= 6) {
      WriteItemHeader(news.screen, *header, colours);
    } else {
      news.complaint = header ? "■ Invalid arguments on date / title line. Cannot continue!"
                              : "■ ERROR: No title specified!";
      return news;
    }
    ++news.written;
  }
  WriteClosingLines(news.screen, colours);
  return news;
}

NewsFigures WriteNewsScreens(Lines lines, const ConfigRecord& config) {
  const int64_t read = lines.size();
  lines.emplace_back();  // it sets the last item off from the closing lines
  if (!Contains(lines[0], ';')) {
    PrintLine("ERROR: Invalid arguments in news file, cannot proceed!");
    PrintLine("Please refer to manual for more information");
    return {read};
  }
  const RenderedNews news = RenderNews(std::span(lines).subspan(1), PaletteOf(lines[0]));
  WriteBulletin(config.screensDir.Text(), ScreenName(config), news.screen);
  if (!news.complaint.empty()) ComplainAboutNews(news.complaint);
  return {read, news.written};
}

}  // namespace

void BuildNewsScreens(const Job& job) {
  WorkOnNews(job, "creation", "creation", [&job](const std::string& path) {
    return WriteNewsScreens(LoadLinesOrFail(path), job.config);
  });
}

}  // namespace misc
