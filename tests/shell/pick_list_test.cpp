/*
 * Puts a ListPosition into a given state, sends it one key through Move, and compares the page top
 * and bar line.
 */
#include "shell/widgets/pick_list.h"

#include <gtest/gtest.h>

#include "platform/keys.h"

namespace shell {
namespace {

TEST(PickList, TurnsItsPagesByItsKind) {
  // With 20 entries in pages of 17, kEnd shows a full page from 20 - 17 + 1 = 4, although kDown
  // turns to a short page at 18.
  const struct {
    ListPosition from;
    int key, pageTop, barLine;
  } cases[] = {
      {{20, 17, LastPage::Stays, 1, 17}, kDown, 18, 1},
      {{20, 17, LastPage::Stays, 18, 3}, kDown, 18, 3},
      {{20, 17, LastPage::Stays, 18, 2}, kEnd, 4, 2},
      {{20, 17, LastPage::Stays, 4, 1}, kUp, 1, 1},
      {{20, 17, LastPage::Stays, 1, 5}, kHome, 1, 5},
      {{20, 15, LastPage::Wraps, 16, 2}, kPgDn, 1, 1},
      {{40, 15, LastPage::Full, 16, 9}, kPgDn, 26, 1},
      {{0, 15, LastPage::Full, 1, 1}, kDown, 1, 1},
  };
  for (auto [position, key, pageTop, barLine] : cases) {
    position.Move(key);
    EXPECT_EQ(position.pageTop, pageTop) << key;
    EXPECT_EQ(position.barLine, barLine) << key;
  }
}

}  // namespace
}  // namespace shell
