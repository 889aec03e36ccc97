// Text from the board's records on its way into a file: the names that callers chose at log-on,
// the descriptions and uploader names that uploaders wrote, and file, area and door names. Callers'
// terminals show these files and would act on a control character in them, so each one goes out
// as a blank. One blank for each keeps every column where it was.
//
// The suite's own colours and the sysop's own files do not pass here.
#pragma once

#include <string>
#include <string_view>

#include "lib/dos/fields.h"
#include "lib/text/text_writer.h"

// Codes 0 to 31 and 127.
constexpr bool IsControlCode(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code < ' ' || code == 127;
}

// It holds a view, so it lasts only as long as the text it was made from.
class RecordText {
 public:
  explicit RecordText(std::string_view text) : text_(text) {}

  // Most texts hold no control code, and then go out as they are.
  bool IsPlain() const;

  std::string Text() const;

  // Puts the text in place, as it may be shown, and gives where it ends. It judges each byte as it
  // copies it, so a caller need not ask IsPlain first.
  char* CopyTo(char* at) const;

  friend TextWriter& operator<<(TextWriter& writer, const RecordText& record);

 private:
  std::string_view text_;
};

// A name of at most twelve characters, as the board's file records keep them, put in place as it
// may be shown with blanks after it up to the sixteenth place: all sixteen bytes at `at` are
// written. Every entry of a file list begins so.
void PutNameInSixteen(char* at, const HostString<12>& name);
