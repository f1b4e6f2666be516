/*
 * Checks that badge changes outside indexes 1 to 9 are neither kept nor forwarded, and that
 * certain goods ids are refused. Badge state outlives a test, hence the resets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/goods.h"
#include "menu/badges.h"

TEST(Badges, RecordAndForwardOnlyIndexesOneToNine) {
  badges::reset();
  std::vector<std::pair<int, bool>> seen;
  badges::setShower([&](int i, bool on) { seen.push_back({i, on}); });
  for (int i : {0, 1, 9, 10, -3}) badges::set(i, true);
  // 0 and 10 sit just outside the range, so both its ends are pinned.
  EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{1, true}, {9, true}}));
  EXPECT_TRUE(badges::shown(1));
  EXPECT_FALSE(badges::shown(0));
  EXPECT_FALSE(badges::shown(10));
  badges::set(1, false);
  EXPECT_FALSE(badges::shown(1));
  badges::reset();
  EXPECT_FALSE(badges::shown(9));
}

TEST(Goods, UnknownIdsGrantNothing) {
  for (int id : {0, 13, 14, 17}) {
    goodData g;
    g.setInsBox(id, 1, 5);
    EXPECT_FALSE(goods::grant(g)) << id;
  }
}
