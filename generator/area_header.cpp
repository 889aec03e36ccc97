#include "generator/area_header.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <span>

#include "generator/progress.h"
#include "lib/text/record_text.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"

namespace generator {
namespace {

constexpr int kTemplateLines = 8;
constexpr int kLastColumn = 78;

// The template's colours, as they index the codes.
enum HeaderColour { A, B, C, D };
constexpr Le<int16_t> ConfigRecord::*kColourSettings[] = {
    &ConfigRecord::headerColourA, &ConfigRecord::headerColourB, &ConfigRecord::headerColourC,
    &ConfigRecord::headerColourD};

struct ColourChange {
  HeaderColour colour;
  int column;
};

using ColourCodes = std::array<std::string, 4>;

// A template line that takes values. It keeps its columns until the colour codes go in. It is
// made in the room of the one before it, as a run makes thousands, one after another.
class ValueLine {
 public:
  // The line's last character closes the frame, wherever the template has it.
  ValueLine(std::string& room, const std::string& pattern,
            std::initializer_list<ColourChange> colours)
      : text_(room) {
    const std::string_view start = std::string_view(pattern).substr(0, kLastColumn - 1);
    text_.assign(start).append(kLastColumn - 1 - start.size(), ' ');
    if (!pattern.empty()) text_ += pattern.back();
    // The lines' colours are this file's own, the frame's closing one among them.
    assert(colours.size() < changes_.size());
    changeCount_ = std::ranges::copy(colours, changes_.begin()).out - changes_.begin();
    changes_[changeCount_++] = {A, kLastColumn};
  }

  void Put(int column, std::string_view value) { PutAt(text_, column, value); }

  // With blanks after it up to the width. Record text goes in as it may be shown.
  void PutPadded(int column, std::string_view value, int width) {
    char* const end = Room(column, value.size(), width);
    std::fill(std::copy(value.begin(), value.end(), end - Length(value, width)), end, ' ');
  }
  void PutShown(int column, std::string_view recordText, int width = 0) {
    char* const end = Room(column, recordText.size(), width);
    std::fill(RecordText(recordText).CopyTo(end - Length(recordText, width)), end, ' ');
  }

  // A figure too wide for its field takes the blanks beside it, and its colours go with it. Where
  // even they are too few it pushes the rest of the line on; so that no later column moves,
  // figures go in from the right.
  void PutFigure(int column, const Figure& figure, const FigureMask& mask) {
    const int fieldEnd = column + mask.text.size();
    const Placed placed = PutFigureAt(text_, column, figure, mask);
    for (ColourChange& change : Changes()) {
      if (change.column == column) {
        change.column = placed.first;
      } else if (change.column == fieldEnd) {
        change.column = placed.end;
      } else if (change.column > column) {
        change.column += placed.grown;
      }
    }
  }

  // With the colour changes inside the range.
  void Blank(int first, int last) {
    Put(first, Blanks(last - first + 1));
    const auto inside = [=](ColourChange c) { return c.column > first && c.column <= last; };
    changeCount_ = std::remove_if(changes_.begin(), changes_.begin() + changeCount_, inside) -
                   changes_.begin();
  }

  // All but the first colour.
  void BlankAll(int first, int last) {
    Put(first, Blanks(last - first + 1));
    changeCount_ = 1;
    changes_[0] = {A, 1};
  }

  // Onto the end of `out`. A line has a dozen pieces, so they are measured first and then copied
  // into place.
  void PutColoured(std::string& out, const ColourCodes& codes) const {
    const std::string_view text = text_;
    // As Columns takes them, from 1.
    const auto columns = [text](int first, size_t count = std::string_view::npos) {
      return text.substr(std::min<size_t>(text.size(), first - 1), count);
    };
    const std::span changes(changes_.data(), changeCount_);
    size_t size = endLine.size();
    int done = 1;
    for (const ColourChange& change : changes) {
      size += columns(done, change.column - done).size() + codes[change.colour].size();
      done = change.column;
    }
    size += columns(done).size();
    const size_t start = out.size();
    out.resize(start + size);
    char* at = &out[start];
    const auto put = [&at](std::string_view piece) {
      std::memcpy(at, piece.data(), piece.size());
      at += piece.size();
    };
    done = 1;
    for (const ColourChange& change : changes) {
      put(columns(done, change.column - done));
      put(codes[change.colour]);
      done = change.column;
    }
    put(columns(done));
    put(endLine);
  }

 private:
  static size_t Length(std::string_view value, int width) {
    return std::max<size_t>(value.size(), width);
  }

  // Where a value of that width ends that goes in at the column: PutAt's room for it.
  char* Room(int column, size_t size, int width) {
    const size_t end = column - 1 + std::max<size_t>(size, width);
    if (text_.size() < end) text_.resize(end, ' ');
    return &text_[end];
  }

  std::span<ColourChange> Changes() { return {changes_.data(), changeCount_}; }

  std::string& text_;
  // No template line has more colours than this.
  std::array<ColourChange, 12> changes_;
  size_t changeCount_ = 0;
};

ValueLine BoardLine(std::string& room, const std::string& pattern, const ConfigRecord& config,
                    DateTime now) {
  ValueLine line(room, pattern, {{A, 1}, {B, 3}, {D, 11}, {B, 68}});
  line.Put(3, TimeText(now.time));
  line.Put(20, config.bbsName.Whole());
  line.Put(68, LongDateText(now.date, DateOrderOf(config)));
  return line;
}

ValueLine NameLine(std::string& room, const std::string& pattern, const ConfigRecord& config,
                   const Area& area) {
  ValueLine line(room, pattern, {{A, 1}, {B, 5}, {D, 16}, {B, 46}, {D, 60}, {C, 65}});
  line.PutShown(16, area.Name(), 30);
  static constexpr FigureMask kSecurity("#####");
  line.Put(60, FormatUsing(area.record.viewSecurity, kSecurity));
  if (!HeadersShowSecurity(config)) line.Blank(46, 64);
  if (!IsFreeArea(area.path)) line.Blank(73, 76);
  return line;
}

ValueLine FiguresLine(std::string& room, const std::string& pattern, const ConfigRecord& config,
                      const Tally& area) {
  ValueLine line(room, pattern,
                 {{A, 1}, {B, 3}, {D, 16}, {B, 22}, {D, 41}, {B, 47}, {D, 60}, {B, 68}});
  static constexpr FigureMask kSize("########"), kCount("##,###");
  line.PutFigure(60, Size(area.kb, SizeUnit::Kilobytes), kSize);
  // Downloads that are not shown take no room.
  if (HeadersShowDownloads(config)) {
    line.PutFigure(41, Count(area.downloads), kCount);
  } else {
    line.Blank(24, 48);
  }
  line.PutFigure(16, Count(area.files), kCount);
  return line;
}

ValueLine MostLine(std::string& room, const std::string& pattern, const ConfigRecord& config,
                   const AreaTotals& area) {
  ValueLine line(room, pattern, {{A, 1}, {B, 4}, {D, 25}, {B, 38}, {D, 43}, {B, 49}, {D, 69}});
  if (!WritesMostDownloaded(config)) {
    line.BlankAll(3, 77);
    return line;
  }
  line.PutPadded(69, area.mostDate, 8);
  static constexpr FigureMask kMostCount("#,###");
  line.PutFigure(43, Count(area.mostCount), kMostCount);
  line.PutShown(25, area.mostName);
  return line;
}

bool IsSameSecond(const DateTime& one, const DateTime& other) {
  return one.date == other.date && one.time.hour == other.time.hour &&
         one.time.minute == other.time.minute && one.time.second == other.time.second;
}

// Not emptied first: the host may be showing the file, and its length seldom changes.
DosError Overwrite(File& file, std::string_view text) {
  if (DosError error = file.WriteString(text); Failed(error)) return error;
  // Opened a moment ago, it is as long as it was then, short of a sysop editing it in between.
  if (file.LengthAtOpen() > std::ssize(text)) {
    if (DosError error = file.Truncate(text.size()); Failed(error)) return error;
  }
  return file.CloseFile();
}

void ReportFailure(Run& run, DosError error, const std::string& what) {
  const std::string text = "! ERROR " + Decimal(DosErrorCode(error)) + ' ' + what;
  run.debug.WriteDebugLine(text);
  SetColour(LightRed);
  Warn(run.log, text);
}

}  // namespace

AreaHeaderFiles::AreaHeaderFiles(Run& run) : run_(run) {
  for (int n = 0; n < std::ssize(kColourSettings); ++n) {
    colourCodes_[n] = ColourCode(run.config.*kColourSettings[n]);
  }
}

const std::string& AreaHeaderFiles::Text(const Area& area, const AreaTotals& figures) {
  const ConfigRecord& config = run_.config;
  const Lines& pattern = run_.headerTemplate;
  const ColourCodes& codes = colourCodes_;
  // Room for each line with its colour codes, so that the text is not moved as it grows.
  constexpr size_t kCodesOfALine = 64;
  size_t room = boardLine_.size() + kLastColumn + kCodesOfALine;
  for (const std::string& line : pattern) room += line.size() + kCodesOfALine;
  std::string& text = text_;
  text.clear();
  text.reserve(room);
  // The frame's lines are the same in every file.
  constexpr int kFrameLines[] = {0, 2, 5, 7};
  if (frames_[0].empty()) {
    for (int n = 0; n < std::ssize(kFrameLines); ++n) {
      frames_[n].append(codes[A]).append(pattern[kFrameLines[n]]).append(endLine);
    }
  }
  if (const DateTime now = Now(); !boardLineTime_ || !IsSameSecond(*boardLineTime_, now)) {
    boardLine_.clear();
    BoardLine(lineRoom_, pattern[1], config, now).PutColoured(boardLine_, codes);
    boardLineTime_ = now;
  }
  text += frames_[0];
  text += boardLine_;
  text += frames_[1];
  NameLine(lineRoom_, pattern[3], config, area).PutColoured(text, codes);
  FiguresLine(lineRoom_, pattern[4], config, figures).PutColoured(text, codes);
  text += frames_[2];
  MostLine(lineRoom_, pattern[6], config, figures).PutColoured(text, codes);
  text += frames_[3];
  if (area.number <= std::ssize(run_.headerTextLines)) {
    const std::string centred = TrimRight(run_.headerTextLines[area.number - 1]);
    text.append(Blanks(DivideRounded(79 - std::ssize(centred), 2))).append(centred) += endLine;
  }
  return text;
}

void AreaHeaderFiles::Write(const Area& area, const AreaTotals& figures) {
  Run& run = run_;
  if (IsCdromArea(area.path) && !WritesCdromHeaders(run.config)) return;
  if (run.words.noHeaders) {
    return run.debug.WriteDebugLine("! Header not generated for area ", RecordText(area.Name()),
                                    ".");
  }
  const std::string path = AreaHeaderFileName(run.fileBasePath, area.number);
  run.debug.WriteDebugLine("# Generating header for area ", RecordText(area.Name()), ".");
  run.debug.WriteDebugLine("# Header file is :'", path, "'");

  // It takes the place of the last run's file, so a refusal is that of a create.
  auto file = OpenToRewrite(path);
  if (!file) return ReportFailure(run, file.Error(), "creating" + path + " - Header not created");
  const DosError error = Overwrite(*file, Text(area, figures));
  // The lines go out in one piece, so a failure is that of each.
  for (int line = 1; Failed(error) && line <= kTemplateLines; ++line) {
    ReportFailure(run, error, "Writing Line " + Decimal(line) + " to " + path);
  }
  run.debug.WriteDebugLine("# Area ", RecordText(area.Name()), " processing completed.");
}

}  // namespace generator
