// What a stopped run, or someone else, left where a program writes its work file.
#include "generator/generator.h"
#include "misc/maintenance.h"
#include "tests/support/board_test.h"

namespace {

class WorkFiles : public BoardTest {
 protected:
  WorkFiles() {
    BuildBoard({.fileAreas = {{"Games", {{.name = "CHESS.ZIP"}}}}});
    Write("ORVANTA.LOG", "* 01-01-26 09:00  ■ RUN: old line\r\n");
    Write("NEWS.TXT", "1;2;3\r\n/01-01-90/Old\r\nold\r\n");
    EXPECT_EQ(Run(generator::RunGenerator), 0);
  }

  // The line of the report that names the file.
  std::string ReportedFile() const {
    const size_t at = terminal.output.find("Last file operation was on file ");
    return at == std::string::npos
               ? ""
               : terminal.output.substr(at, terminal.output.find('\n', at) - at);
  }
};

TEST_F(WorkFiles, AFolderInTheWorkFilesPlaceIsRefusedAndNamedInTheReport) {
  const struct {
    const char* folder;
    ProgramBody program;
    const char* commandLine;
    const char* target;
  } cases[] = {
      {".ALLFILES.LST.orvanta-new", generator::RunGenerator, "", "ALLFILES.LST"},
      {"ORVANTA.$$$", misc::RunMaintenance, "/TRIM 5", "ORVANTA.LOG"},
      {"NEWS.$$$", misc::RunMaintenance, "/PURGE", "NEWS.TXT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string before = Read(c.target);
    std::filesystem::create_directory(Native("ORVANTA") / c.folder);
    EXPECT_EQ(Run(c.program, c.commandLine), 58);
    EXPECT_THAT(ReportedFile(), HasSubstr(c.folder));
    EXPECT_THAT(Read(c.target), testing::StartsWith(before));  // the log has the run's lines too
    std::filesystem::remove(Native("ORVANTA") / c.folder);
  }
}

}  // namespace
