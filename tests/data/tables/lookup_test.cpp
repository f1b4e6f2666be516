/*
 * Pins down which table row and column SingtonData's lookup methods choose for an id, level or
 * list index. Each case is a lambda run against the shared fixture object, and its text answer is
 * compared. The last test counts logged problems to tell a refused index from a failed lookup.
 */
#include <functional>

#include "platform/log.h"
#include "tables_env.h"

namespace {

using HT = GameData::HeroType;

// Each lookup reads the "ID" column (or a cell naming its row), so the row the
// formula picked is visible in the answer.
TEST_F(TablesTest, RowIdFormulas) {
  struct Case { const char* what; std::function<std::string()> look; const char* want; };
  // Levels fall into bands of 30, and the steps count from the band's start. Card 3 at 170 is tier
  // 5 with 20 steps: 5300 + 20*(3+5) = 5460. At 29 it is tier 0 with 29 steps: 300 + 29*3 = 387.
  // Card 12 reads row 1200 at levels 3 and 170 alike, so a spell's level does not move its row.
  const Case cases[] = {
      {"relic 20 reads 21", [&] { return sd.getStsData(20, "ID"); }, "21"},
      {"relic 21 reads 21", [&] { return sd.getStsData(21, "ID"); }, "21"},
      {"relic by index", [&] { return sd.getStsData(20, 1); }, "圣物二"},
      {"skill Dilong lv3 type2", [&] { return sd.getSkillData(HT::Dilong, 3, 2, "ID"); }, "1217"},
      {"skill by index 5 is cd", [&] { return sd.getSkillData(HT::Dilong, 3, 2, 5); }, "8"},
      {"skill of the little dragon uses the knight's base", [&] { return sd.getSkillData(HT::Xiaolong, 1, 0, "ID"); }, "1001"},
      {"hero band of level 45", [&] { return sd.getData(45, HT::Fashi, "ID"); }, "42"},
      {"next band of level 45", [&] { return std::to_string(sd.getHeroIns(45, HT::Fashi, "ID")); }, "43"},
      {"hero without rows reads row 1", [&] { return sd.getData(95, HT::Xiaolong, "ID"); }, "1"},
      {"card 3 hp at 95: row 303 + 5 steps", [&] { return sd.getCardData(3, 95, 7); }, "3330"},
      {"card 3 hp at 170: row 305 + 20 steps", [&] { return sd.getCardData(3, 170, 7); }, "5460"},
      {"card 3 increment from the tier row", [&] { return sd.getCardData(3, 95, 14); }, "4"},
      {"card 3 name from the card row", [&] { return sd.getCardData(3, 95, 2); }, "卡3"},
      {"card 3 level 29 is tier 0", [&] { return sd.getCardData(3, 29, 7); }, "387"},
      {"card 12 at 170 reads row 1200", [&] { return sd.getCardData(12, 170, 7); }, "1200"},
      {"card 12 at 3 reads row 1200", [&] { return sd.getCardData(12, 3, 1); }, "12"},
      {"card index 0", [&] { return sd.getCardData(3, 95, 0); }, ""},
      {"round index 0", [&] { return sd.getRdData(1001, 0); }, ""},
      {"round index 3", [&] { return sd.getRdData(1001, 3); }, "森林"},
      {"wave total", [&] { return sd.getRdCfgData(100201, GameData::zd_rd_allWave); }, "6"},
      {"equipment 15 and 6 are both suit", [&] { return sd.getEquipData(51, 15) + sd.getEquipData(51, 6); }, "11"},
      {"sign-in count", [&] { return sd.getQianData(1, 3); }, "500"},
      {"bonus name", [&] { return sd.getSanOneData(101, GameData::zd_name); }, "攻击"},
      {"level-up gold", [&] { return std::to_string(sd.getUpGold(10)); }, "1000"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.look(), c.want) << c.what;
}

TEST_F(TablesTest, BubbleListStartsWithJin5) {
  // The amount selects the row, and the values come back from the highest column down, so an
  // ascending read would fail both lines.
  EXPECT_EQ(sd.lsPao(0), (std::vector<int>{50, 40, 30, 20, 10}));
  EXPECT_EQ(sd.lsPao(57000), (std::vector<int>{5, 4, 3, 2, 1}));
}

TEST_F(TablesTest, OutOfListIndexesAndMissingRows) {
  // Earlier tests may have logged problems already, so the checks use differences from this count.
  const int before = plat::logProblemCount();
  EXPECT_EQ(sd.getRdData(1001, 13), "");  // no lookup at all
  EXPECT_EQ(plat::logProblemCount(), before);
  EXPECT_EQ(sd.getGuaiData(1, 0), "");    // looks up the empty key
  // Index 99 ends at the same empty key as index 0, and a repeated miss is not logged again.
  EXPECT_EQ(sd.getGuaiData(1, 99), "");
  EXPECT_EQ(plat::logProblemCount(), before + 1);
  EXPECT_EQ(sd.getEquipData(67, 1), "");  // a row the table lacks
  // Another column of the same missing row adds no second entry.
  EXPECT_EQ(sd.getEquipData(67, 2), "");
  EXPECT_EQ(plat::logProblemCount(), before + 2);
  EXPECT_FALSE(sd.EquipsDataDic.hasRow("67"));
}

}  // namespace
