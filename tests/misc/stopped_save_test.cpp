// A file area save that a shell left half done, as the maintenance functions find it.
#include "tests/support/stopped_save.h"

#include "tests/misc/misc_test.h"

namespace {

// A function that reads the file areas first finishes the save; the others leave it for the next
// that does.
TEST_F(MiscTest, FunctionsThatReadTheFileAreasFinishAStoppedSaveFirst) {
  BuildBoard({.fileAreas = {{"Tools", {{"A.ZIP"}}}}});
  const Snapshot fresh = TakeSnapshot();
  const auto rename = [](FileArea& area) {
    area.area.areaName.Set("Renamed");
    area.path.areaPassword.Set("pw");
  };
  for (const auto& [line, finishes] : {std::pair{"/FILD", true}, {"/STAT", false}}) {
    SCOPED_TRACE(line);
    RestoreSnapshot(fresh);
    ASSERT_EQ(StopSaveHalfDone(1, rename), 57);
    EXPECT_EQ(Misc(line), 0);
    EXPECT_EQ(ReadRecords<FileAreaRecord>("C:\\EZY\\FILES.EZY").at(0).areaName.Text(),
              finishes ? "Renamed" : "Tools");
    EXPECT_EQ(IsMissing("C:\\ORVANTA\\ORVSAVE.JNL"), finishes);
  }
}

}  // namespace
