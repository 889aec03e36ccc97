// DIRS, FILD and MSGD: the host's area definitions as plain lists.
#include "lib/host/file_base.h"
#include "lib/host/message_base.h"
#include "lib/text/record_text.h"
#include "lib/text/text_writer.h"
#include "misc/common.h"
#include "misc/functions.h"
#include "platform/file_system.h"

namespace misc {
namespace {

void ListDownloadPaths(const File& paths, const Log& log) {
  TextWriter list = ReplaceTextFile("", "FILES.DIR");
  int64_t written = 0;
  ForEachRecord<FilePathRecord>(paths, [&](const FilePathRecord& area) {
    // Such an area leaves no gap in the list, but still counts as read: of 12 records, 3 without a
    // path, the log reports 12 read and 9 written.
    if (area.downloadPath.IsEmpty()) return;
    list << area.downloadPath.View() << endLine;
    ++written;
  });
  list.Close();
  log.WriteLogLine("■ DIRS: " +
                       TrimLeft(FormatUsing(RecordCount<FilePathRecord>(paths), "### lines read, ",
                                            Overflow::Widen)) +
                       TrimLeft(FormatUsing(written, "### entries written", Overflow::Widen)),
                   Echo::Yes);
}

// Padded to the full width, so that the fields behind it stay in their columns; an unnamed area
// shows as "-".
std::string NameColumn(const HostString<30>& name) {
  return Pad(name.IsEmpty() ? "-" : name.View(), name.kWidth);
}

std::string AreaLine(int64_t number, const FileAreaRecord& area) {
  // The number comes from the host's record and may lie beyond the table, so it is checked before
  // it serves as an index; the column is then left empty.
  const std::string_view conversion = area.conversionMethod < kConversionMethods.size()
                                          ? kConversionMethods[area.conversionMethod]
                                          : "";
  return FormatUsing(number, "#####  ") + NameColumn(area.areaName) + "    " + area.areaGroup +
         "     " + FormatUsing(area.viewSecurity, " #####") +
         FormatUsing(area.dumpedMinAge, "    ###") + "     " + std::string(conversion) + ' ';
}

std::string AreaLine(int64_t number, const MessageAreaRecord& area) {
  return FormatUsing(number, "##### ") + NameColumn(area.areaName) + "    " + area.areaGroup +
         "      " + area.managerGroup + "   " + FormatUsing(area.readSecurity, "  #####") +
         FormatUsing(area.writeSecurity, "   #####") + FormatUsing(area.maxMessages, "   #####");
}

// Both callers fill this by position, and all members are strings, so a changed order would still
// compile and mix up file names and texts.
struct Dump {
  std::string logLabel, subject;
  std::string hostFile, listFile;
  std::string heading;
};

template <Record Area>
void DumpAreas(const Job& job, const Dump& dump) {
  const auto log = [&](const std::string& text) {
    job.log.WriteLogLine("■ " + dump.logLabel + ": " + text, Echo::Yes);
  };
  log("Begin creation of Basic " + dump.subject + " information list");
  // Opened before the list is replaced, so that the earlier list survives when the host's file
  // cannot be opened.
  const auto areas = OpenFile(JoinPath(job.config.hostDir.Text(), dump.hostFile), Access::Read);
  if (!areas) EndWith("■ Could not open " + dump.hostFile, areas.Error());

  constexpr int kLinesPerPage = 52;
  TextWriter list = ReplaceTextFile(job.config.productDir.Text(), dump.listFile);
  const auto startPage = [&] { list << '\f' << endLine << dump.heading << endLine; };
  startPage();
  int64_t written = 0;
  // Every record gets a line, named or not, so the running number is also the area's place in the
  // file.
  ForEachRecord<Area>(*areas, [&](const Area& area) {
    list << RecordText(AreaLine(++written, area)) << endLine;
    // Comes right after the 52nd line, the 104th and so on, whether or not an area follows: 52
    // areas give a second page with just the heading and the closing line.
    if (written % kLinesPerPage == 0) startPage();
  });
  list << ' ' << endLine << AtColumn{15} << "List created by Orvanta V1.00ß" << endLine;
  list.Close();
  log(Decimal(written) + " lines written to " + dump.subject + " list");
  log("Creation of Basic " + dump.subject + " information list completed");
}

}  // namespace

void WriteAreaDirList(const Job& job) {
  job.log.WriteLogLine("■ DIRS: Begin creation of FILES.DIR control file");
  const std::string path = JoinPath(job.hostDir, "FILEPATH.EZY");
  // Without this file ListDownloadPaths is not called, and an existing FILES.DIR stays as it was.
  if (FileExists(path)) {
    ListDownloadPaths(OpenOrEnd(path), job.log);
  } else {
    PrintLine("Unable to locate FILEPATH.EZY. Aborted.");
  }
  job.log.WriteLogLine("■ DIRS: Creation of FILES.DIR control file completed");
}

void DumpFileAreas(const Job& job) {
  DumpAreas<FileAreaRecord>(
      job, {"FILEDUMP", "file base", "FILES.EZY", "OrvFdump.Lst",
            "Area#  Area Name                      AreaGrp  ListSec  MinAge  Convert"});
}

// The heading and the masks in AreaLine for message areas belong together: a column moved in one
// has to move in the other.
void DumpMessageAreas(const Job& job) {
  DumpAreas<MessageAreaRecord>(
      job, {"MSGDUMP", "message base", "MESSAGES.EZY", "OrvMdump.Lst",
            "Board Area Name                     AreaGrp MgrGrp ReadSec WriteSec MaxMess"});
}

}  // namespace misc
