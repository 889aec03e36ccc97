// UPEX: the uploads list as a text file.
#include "lib/text/record_text.h"
#include "lib/text/text_writer.h"
#include "misc/common.h"
#include "misc/functions.h"
#include "misc/uploads/uploads_file.h"

namespace misc {

void ExportUploadsList(const Job& job) {
  job.log.WriteLogLine("■ UPEXPORT: Starting export of uploads list", Echo::Yes);
  const UploadsList list = OpenUploadsList(job.productDir);
  const auto& [header, files] = list;

  TextWriter text = ReplaceTextFile(job.productDir, "UPLDLIST.TXT");
  text << '[' << Decimal(list.FileCount())
       << " files uploaded by: " << RecordText(header.userName.Text()) << ']' << endLine;
  text << ' ' << endLine << kListHeading << endLine;
  for (const UploadRecord& file : files) text << RecordText(ListLine(file)) << endLine;
  text << "[END OF LIST]" << endLine;
  text.Close();

  job.log.WriteLogLine("■ UPEXPORT:" + NumberText(list.FileCount()) +
                           " record(s) written for user " +
                           RecordText(header.userName.Whole()).Text(),
                       Echo::Yes);
  job.log.WriteLogLine("■ UPEXPORT: Completed export of uploads list", Echo::Yes);
}

}  // namespace misc
