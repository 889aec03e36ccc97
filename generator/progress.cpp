#include "generator/progress.h"

#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "lib/ui/memory_figures.h"
#include "lib/ui/painting.h"

namespace generator {
namespace {

void PaintBanner(std::string_view text, int row) {
  const std::string centred = Blanks((kScreenColumns - std::ssize(text)) / 2).append(text);
  PrintAt(Fit(centred, kScreenColumns), row, 1, Colours(Yellow, Red));
}

}  // namespace

void OpenProgressScreen() {
  SetColour(LightGrey);
  ClearScreen();
  PaintBanner("Orvanta, v1.00ß", 1);
  PaintBanner("File lists, area headers and bulletins for Ezycom", 24);
  SetTextWindow(2, 23);
}

void CloseProgressScreen() {
  ResetTextWindow();
  Locate(25, 1);
  SetColour(White);
}

void PaintMemoryFigures() {
  PrintAt("Str: " + MemoryFigure(FreeMemory(), "######"), 2, 69, White);
  PrintAt("Stack: " + MemoryFigure(FreeStack(), "######"), 3, 67, White);
}

void PrintAreaName(const Area& area) {
  PrintIn(LightGrey, "■ ");
  PrintIn(Yellow, "Area ");
  static constexpr FigureMask kNumber(" ####: ");
  PrintIn(LightMagenta, FormatUsing(area.number, kNumber, Overflow::Widen));
  PrintIn(White, area.Name());
}

void PrintAreaTotals(const Tally& totals) {
  const auto printAt = [](int column, Colour colour, const std::string& text) {
    SetColour(colour);
    PrintToColumn(column);
    Print(text);
  };
  static constexpr FigureMask kSize("###,###kb"), kFiles("##,### files"), kDownloads("##,### D/Ls");
  printAt(46, LightCyan, FormatSizeUsing(totals.kb, SizeUnit::Kilobytes, kSize));
  // Counts too wide for their fields shorten, so that the line ends where it always does.
  printAt(55, LightGreen, FormatFigure(Count(totals.files), kFiles));
  printAt(68, LightBlue, FormatFigure(Count(totals.downloads), kDownloads));
  PrintLine();
}

void Warn(const Log& log, std::string_view text) {
  PrintToColumn(1);
  log.WriteLogLine(text, Echo::Yes);
}

}  // namespace generator
