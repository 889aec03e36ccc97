// A screen for callers: a pair of files, .ANS with colours and .ASC without.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "lib/text/text_writer.h"
#include "platform/screen.h"

// Bytes for the .ANS file only.
struct Ansi {
  std::string sequence;
};

// ESC "[1;3Nm" and ESC "[0;3Nm". Only the hue counts: Bright(Brown) and Bright(Yellow) are the
// same.
inline Ansi Bright(Colour hue) { return {std::string("\x1b[1;3") + AnsiDigit(hue) + 'm'}; }
inline Ansi Dim(Colour hue) { return {std::string("\x1b[0;3") + AnsiDigit(hue) + 'm'}; }

inline TextWriter& operator<<(TextWriter& writer, const Ansi& colour) {
  return writer << colour.sequence;
}

// A column that differs between the files, since the sequences count as part of a line.
struct AtColumns {
  int ansi, plain;
};

// What is streamed goes to both; where the files differ, write to `ansi` or `plain` directly.
// A default one gathers its two texts in memory.
struct Bulletin {
  TextWriter ansi, plain;

  template <class Item>
  Bulletin& operator<<(const Item& item) {
    ansi << item;
    plain << item;
    return *this;
  }

  Bulletin& operator<<(const Ansi& colour) {
    ansi << colour;
    return *this;
  }

  Bulletin& operator<<(AtColumns at) {
    ansi << AtColumn{at.ansi};
    plain << AtColumn{at.plain};
    return *this;
  }

  // Both are written out before either takes its real name, so that a failure to write either
  // leaves both old.
  void Close() {
    ansi.Flush();
    plain.Flush();
    ansi.Close();
    plain.Close();
  }
};

// A colour that begins at a column (from 1) of a line. It lasts as long as the colour it names.
struct ColourAt {
  int column;
  const Ansi& colour;
};

// A line written to both files, with its colours in the .ANS file only. The columns ascend.
// Tables write one for each row, so each file's line is put in place in one piece.
inline void WriteColoured(Bulletin& screen, std::string_view line,
                          std::initializer_list<ColourAt> colours) {
  // No part is longer than the line.
  size_t most = (colours.size() + 1) * line.size();
  for (const ColourAt& at : colours) most += at.colour.sequence.size();
  char *ansi = screen.ansi.Room(most), *plain = screen.plain.Room(most);
  const auto put = [&](std::string_view part, std::string_view code) {
    ansi = std::copy(code.begin(), code.end(), std::copy(part.begin(), part.end(), ansi));
    plain = std::copy(part.begin(), part.end(), plain);
  };
  size_t done = 0;
  for (const ColourAt& at : colours) {
    const size_t upTo = std::min<size_t>(at.column - 1, line.size());
    put(line.substr(done, upTo - done), at.colour.sequence);
    done = std::max(done, upTo);
  }
  put(line.substr(done), {});
  screen.ansi.KeepUpTo(ansi);
  screen.plain.KeepUpTo(plain);
}

// One that goes straight to its files, and must be closed. Until then callers see the old pair.
inline Bulletin CreateBulletin(std::string_view directory, const std::string& baseName,
                               CallSite ansiSite = {}, CallSite plainSite = {}) {
  return {ReplaceTextFile(directory, baseName + ".Ans", ansiSite),
          ReplaceTextFile(directory, baseName + ".Asc", plainSite)};
}

// Writes one that was gathered in memory.
inline void WriteBulletin(std::string_view directory, const std::string& baseName,
                          const Bulletin& gathered) {
  Bulletin files = CreateBulletin(directory, baseName);
  files.ansi << gathered.ansi.Text();
  files.plain << gathered.plain.Text();
  files.Close();
}
