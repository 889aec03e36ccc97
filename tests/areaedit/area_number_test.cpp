// Boards of more than 10,000 areas.
#include "tests/areaedit/area_test.h"

namespace {

class AreaNumberTest : public AreaTest {
 protected:
  AreaNumberTest() {
    BuildBoard({.fileAreas = std::vector<BoardFileArea>(12'000, {"Files"}),
                .messageAreas = std::vector<BoardMessageArea>(12'000, {"Chat"})});
  }
};

// Row 4 shows the number whole, and a shorter one after it leaves none of its digits.
TEST_F(AreaNumberTest, Row4ShowsAnAreaNumberAbove9999Whole) {
  EXPECT_EQ(EditFileAreas(Goto(10000), Shows(4, 66, "10000 "), Goto(12000), Shows(4, 66, "12000 "),
                          Goto(7), Shows(4, 66, "7" + Blanks(5))),
            0);
  EXPECT_EQ(
      EditMessageAreas(Goto(10000), Shows(4, 66, "10000" + Blanks(3)), Goto(12000),
                       Shows(4, 66, "12000" + Blanks(3)), Goto(7), Shows(4, 66, "7" + Blanks(7))),
      0);
}

}  // namespace
