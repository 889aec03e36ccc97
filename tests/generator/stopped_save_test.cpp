// A file area save that a shell left half done, as the nightly run finds it.
#include "tests/support/stopped_save.h"

#include "tests/generator/generator_test.h"

namespace {

// The save is finished before the areas are read, so that the area is listed as it was edited and
// not with its old name beside its new settings.
TEST_F(GeneratorTest, AStoppedSaveIsFinishedBeforeTheAreasAreListed) {
  BuildBoard({.fileAreas = {{"Tools", {{"A.ZIP"}}}}});
  ASSERT_EQ(StopSaveHalfDone(1,
                             [](FileArea& area) {
                               area.area.areaName.Set("Renamed");
                               area.path.areaPassword.Set("pw");
                             }),
            57);
  EXPECT_EQ(Generate(), 0);
  EXPECT_THAT(terminal.output, HasSubstr("■ Area     1: Renamed "));
  EXPECT_EQ(ReadRecords<FileAreaRecord>("C:\\EZY\\FILES.EZY").at(0).areaName.Text(), "Renamed");
  EXPECT_EQ(ReadRecords<FilePathRecord>("C:\\EZY\\FILEPATH.EZY").at(0).areaPassword.Text(), "pw");
  EXPECT_TRUE(IsMissing("C:\\ORVANTA\\ORVSAVE.JNL"));
  EXPECT_THAT(Logged(), testing::Contains("■ Finished interrupted save of area 1"));
}

}  // namespace
