#include "lib/suite/shared_files.h"
#include "tests/misc/misc_test.h"

namespace {

// Whatever file operation fails under a maintenance function, the run ends with that failure's
// number: none takes a failed read for the end of a file, or a failed look-up for a missing one.
class FunctionFaultTest : public MiscTest {
 protected:
  FunctionFaultTest() {
    BuildBoard({.fileAreas = {{"Games", {{.name = "A.ZIP", .uploader = "Joe"}, {"B.ZIP"}}},
                              {"Tools", {{.name = "C.ZIP", .uploader = "Joe"}}}},
                .messageAreas = {{"General", 3}, {"Local", 1}},
                .users = {{"Joe"}, {.name = "Ann", .born = {1950, 1, 2}}}});
    std::vector<DoorRecord> doors(2);
    doors[0].doorName.Set("Chess");
    doors[0].doorCalls = 4;
    WriteBoardRecords(kDoorFile, doors);
    Write("NEWS.TXT", "14;9;7\r\nWelcome!\r\n/*TODAY/News\r\nbody\r\n");
    Write("ORVANTA.NOT", "; not today\r\n45\r\n1:2/3\r\n");
    Write(AreaHeaderFileName(kBoardFileBase, 3), "left by an area that has gone");
    EXPECT_EQ(Misc("/U=JOE"), 0);
  }
};

TEST_F(FunctionFaultTest, EachEndsWithTheNumberOfWhatFailed) {
  for (const char* command : {"/CLEAN", "/DIRS", "/FILD", "/MSGD", "/U=JOE", "/DOOR", "/AGE",
                              "/STAT", "/POINT", "/LIST", "/NEWS", "/VIEW", "/UPEX"}) {
    SCOPED_TRACE(command);
    ForEachFault(
        [&] { return Misc(command); },
        [](const Outcome& outcome) {
          EXPECT_TRUE(outcome.killed || outcome.errorlevel == DosErrorCode(outcome.injected));
        });
  }
}

}  // namespace
