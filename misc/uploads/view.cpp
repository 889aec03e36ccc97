// VIEW: pages through the uploads list.
#include "lib/ui/keyboard.h"
#include "lib/ui/painting.h"
#include "misc/common.h"
#include "misc/functions.h"
#include "misc/uploads/uploads_file.h"

namespace misc {
namespace {

constexpr Attribute kBar = Colours(Yellow, Red);
constexpr int kFirstRow = 4, kLastRow = 22, kFooterRow = 23;
constexpr int kPageLines = kLastRow - kFirstRow + 1;

void ClearView() {
  SetColour(LightGrey);
  ResetTextWindow();
  ClearScreen();
}

void PaintFrame(const UploadsList& list) {
  const UploadsHeader& header = list.header;
  PrintMessageAt("                        Orvanta User Upload Listing                     V1.00ß  ",
                 1, 1, kBar);
  PrintAt(Blanks(kScreenColumns), kFooterRow, 1, kBar);
  PrintMessageAt('[' + Decimal(list.FileCount()) + " files]", 1, 2, kBar);
  PrintMessageAt(PadLeft(header.userName.Text(), 36), kFooterRow, 44, kBar);
  PrintMessageAt(kListHeading, 3, 1, White);
}

// False when the sysop wants the list from its start again.
bool WaitToGoOn() {
  const int key = ReadKey().value_or(kEsc);
  if (key != kEsc) return key != kHome;
  ClearView();
  EndProgram();
}

// False when it is to be shown again.
bool PageThrough(const UploadsList& list) {
  ClearView();
  PaintFrame(list);
  SetTextWindow(kFirstRow, kLastRow);
  for (int n = 1; const UploadRecord& file : list.files) {
    if (n % kPageLines == 0) {
      PrintAt("Press Any Key to continue, [Esc] to exit", kFooterRow, 2, kBar);
      if (!WaitToGoOn()) return false;
    }
    // A line is ended only when the next one comes, or a full page would scroll its first away.
    if (n++ > 1) PrintLine();
    Print(ListLine(file));
  }
  ResetTextWindow();
  PrintMessageAt("[END OF LIST] [HOME: Go to start] [ESC: Exit]", kFooterRow, 1, kBar);
  Locate(kFooterRow + 1, 1);
  return WaitToGoOn();
}

}  // namespace

void ShowUploadsList(const Job& job) {
  RequireHostConfig(job.hostDir);
  while (!PageThrough(OpenUploadsList(job.productDir))) continue;
}

}  // namespace misc
