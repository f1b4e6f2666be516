// The drop list of the pre-battle panel: first-clear and replay scaling by
// difficulty in single precision, the item's chances, the challenges' items,
// and a sweep whose one save holds both the spent ticket and the drops.
#include <gtest/gtest.h>

#include <map>

#include "data/CommonSet.h"
#include "menu/WarConfig.h"
#include "menu/war_rules.h"
#include "menu_fixture.h"
#include "platform/random.h"

namespace {
class WarDrops : public MenuWorld {
 protected:
  // Stores the number as text under the text key of its row, the form the round table holds. Row
  // keys are scene times 1000 plus round, so chapter 1's round 3 is "1003". An existing cell is
  // overwritten, which lets a loop reuse the same row.
  void setCell(int row, const std::string& col, int v) {
    sd().roundDataDic.columns[col].insert_or_assign(std::to_string(row), std::to_string(v));
  }
  // The list is built from the shared scene and round numbers, so both are set before setLsDrop
  // runs. The result refers to the one shared list, which the next call fills again: copy an entry
  // that must outlast it.
  const std::vector<goodData>& drops(int scene, int round, int degree) {
    sd().sceneNum = scene, sd().roundNum = round;
    WarConfig::setLsDrop(sd().ifGameNew, degree);
    return sd().lsDrop;
  }
};
}  // namespace

// First clears pay 1, 1.1 or 1.2 times the table's amount by difficulty, replays a tenth of that,
// and fractions are cut off: 35 diamonds give 38 on a hard first clear (38.5) and 3 on a normal
// replay (3.5).
TEST_F(WarDrops, GoldAndDiamondsScaleByDifficultyAndFirstClear) {
  struct Row {
    const char* what;
    int scene, degree;
    bool first;
    int gold, gem, wantGold, wantGem;
  } rows[] = {
      {"normal first", 1, 0, true, 150, 35, 150, 35},
      {"normal replay", 1, 0, false, 150, 35, 15, 3},
      {"hard first", 1, 1, true, 150, 35, 165, 38},
      // 0.11f * 100 is 11.0000002 in single precision (10.99999... in double)
      {"hard replay", 1, 1, false, 150, 100, 16, 11},
      {"hell first", 1, 2, true, 150, 35, 180, 42},
      // 0.12f * 150 and * 25 round up to 18 and 3 in single precision
      {"hell replay", 1, 2, false, 150, 25, 18, 3},
      {"scene 2 hard first", 2, 1, true, 150, 35, 165, 38},
      {"scene 2 hell replay", 2, 2, false, 150, 25, 18, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto& s = sd().mysaveData;
    const int row = r.scene * 1000 + 3;
    setCell(row, GameData::rdDt_gold, r.gold);
    setCell(row, GameData::rdDt_zuan, r.gem);
    // Stays false in the hard and hell rows even for a first clear, so there the full amount can
    // only come from the difficulty's own state list.
    sd().ifGameNew = r.degree == 0 && r.first;
    // The round's hard and hell states: 1 open (a first clear), 2 cleared.
    auto& lv2 = r.scene == 1 ? s.unlock_sc1_lv2 : s.unlock_sc2_lv2;
    auto& lv3 = r.scene == 1 ? s.unlock_sc1_lv3 : s.unlock_sc2_lv3;
    // Both lists start from zeros in each row, so no state is left from the row before. Round 3 is
    // index 2.
    lv2.assign(35, 0), lv3.assign(35, 0);
    (r.degree == 1 ? lv2 : lv3)[2] = r.first ? 1 : 2;
    // The other scene's round 3 cleared on every difficulty changes nothing.
    auto& o2 = r.scene == 1 ? s.unlock_sc2_lv2 : s.unlock_sc1_lv2;
    auto& o3 = r.scene == 1 ? s.unlock_sc2_lv3 : s.unlock_sc1_lv3;
    // If the wrong chapter's list were read, the 2 would turn a first clear into a replay: 16 gold
    // instead of 165 on hard.
    o2.assign(35, 2), o3.assign(35, 2);
    const auto& ls = drops(r.scene, 3, r.degree);
    // The list has a fixed order: the item at 0, gold at 1, diamonds at 2. The size is asserted
    // first because the indexing below relies on it.
    ASSERT_EQ(ls.size(), 3u);
    EXPECT_EQ(ls[1].goodId, 1);
    EXPECT_EQ(ls[1].count, r.wantGold);
    EXPECT_EQ(ls[2].goodId, 2);
    EXPECT_EQ(ls[2].count, r.wantGem);
  }
}

// What the table's number means depends on the type. For types 1 and 5 it is the amount, as type 1
// with 10 gives ten of good 3. For types 2, 3 and 4 it is the secId of a single item. Difficulty
// changes only the chance, and only for types 2 and 3.
TEST_F(WarDrops, ItemKindsAndTheirChances) {
  struct Row {
    int type, number;
    goodData want;
    int perc[3];
  } rows[] = {
      {1, 10, {3, 0, 10}, {0, 0, 0}}, {2, 5, {7, 5, 1}, {10, 15, 20}}, {3, 4, {15, 4, 1}, {30, 40, 50}},
      {4, 6, {6, 6, 1}, {0, 0, 0}},   {5, 3, {4, 0, 3}, {0, 0, 0}},
  };
  for (const Row& r : rows) {
    for (int deg = 0; deg < 3; ++deg) {
      SCOPED_TRACE(testing::Message() << "type " << r.type << " degree " << deg);
      setCell(1003, GameData::rdDt_good, r.type);
      setCell(1003, GameData::rdDt_gdNmId, r.number);
      // Copied by value, as the entry belongs to the shared list.
      const goodData g = drops(1, 3, deg)[0];
      EXPECT_EQ(g.goodId, r.want.goodId);
      EXPECT_EQ(g.secId, r.want.secId);
      EXPECT_EQ(g.count, r.want.count);
      EXPECT_EQ(g.perc, r.perc[deg]);
    }
  }
}

TEST_F(WarDrops, SweepItemWinsWithChancePlusOneInAHundred) {
  goodData equip;
  equip.goodId = 7, equip.perc = 10;
  goodData stones;
  stones.goodId = 3;
  int wins = 0;
  // A draw equal to the chance still wins: with perc 10 the winners are 0 to 10, eleven of the
  // hundred.
  for (int draw = 0; draw < 100; ++draw) wins += menu::sweepItemWon(equip, draw);
  EXPECT_EQ(wins, 11);
  // Good 3 wins even on the highest draw, without its perc being set.
  EXPECT_TRUE(menu::sweepItemWon(stones, 99));
  EXPECT_FALSE(menu::sweepItemWon(goodData{}, 0));  // an empty entry

  // The sweep's own draw, seeded: 0 to 99, so about 11 % of sweeps win.
  plat::seedRandom(7);
  std::map<int, int> seen;
  int won = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    // The upper bound is exclusive. The map is sorted, so its first and last keys below are the
    // lowest and highest draws.
    const int d = CommonSet::getRandInt(0, 100);
    ++seen[d];
    won += menu::sweepItemWon(equip, d);
  }
  EXPECT_EQ(seen.begin()->first, 0);
  EXPECT_EQ(seen.rbegin()->first, 99);
  // The standard deviation of the share over 20000 draws is about 0.0022, so the tolerance is a
  // little under three of them. The fixed seed makes the result repeat.
  EXPECT_NEAR(double(won) / n, 0.11, 0.006);
}

TEST_F(WarDrops, ChallengeItemsAreDrawnAndScaleByDifficulty) {
  // lo and hi are the lowest and highest secId the challenge may draw. Challenge 3 has no choice
  // and gives 0 each time.
  struct Row {
    int n, goodId, lo, hi;
    int count[3];
  } rows[] = {{1, 5, 1, 10, {10, 15, 20}}, {2, 6, 1, 19, {5, 7, 10}}, {3, 16, 0, 0, {2, 3, 4}}, {4, 6, 1, 19, {10, 15, 20}}};
  plat::seedRandom(11);
  for (const Row& r : rows) {
    for (int deg = 0; deg < 3; ++deg) {
      SCOPED_TRACE(testing::Message() << "challenge " << r.n << " degree " << deg);
      std::map<int, int> ids;
      // Enough draws for both ends of a range such as 1 to 19 to turn up, which the checks after
      // the loop need.
      for (int i = 0; i < 400; ++i) {
        // Challenges are scene 9 with their number as the round, so their table rows are 9001 to
        // 9004.
        const auto& ls = drops(9, r.n, deg);
        ASSERT_EQ(ls.size(), 3u);
        EXPECT_EQ(ls[0].goodId, r.goodId);
        EXPECT_EQ(ls[0].count, r.count[deg]);
        ++ids[ls[0].secId];
        // Gold and diamonds of the challenge's row, unscaled.
        EXPECT_EQ(ls[1].count, CommonSet::strToInt(sd().getRdData(9000 + r.n, GameData::rdDt_gold)));
      }
      EXPECT_EQ(ids.begin()->first, r.lo);
      EXPECT_EQ(ids.rbegin()->first, r.hi);
    }
  }
}

TEST_F(WarDrops, SweepSavesTheSpentTicketAndTheDropsTogether) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 5;
  s.saoNum = 1;
  s.ifTeachCfgHero = false;  // round 2's overlays would take the start tap
  setCell(1002, GameData::rdDt_good, 1);  // skill stones: always won
  setCell(1002, GameData::rdDt_gdNmId, 4);
  ASSERT_TRUE(sd().flushSave());
  const int gold = s.getGold(), zuan = s.getZuan(), stones = s.getSkup();
  openMenu();
  press("Canvas/scene_btn_1");
  press("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd2");
  ASSERT_EQ(sd().lsDrop.size(), 3u);
  // Taken before the sweep as plain numbers, since the data object holding the list is destroyed
  // further down.
  const int g = sd().lsDrop[1].count, d = sd().lsDrop[2].count;
  ASSERT_GT(g, 0);
  // Writes the state before the sweep, so the changes found after the reload can only have come
  // from the sweep's own save.
  ASSERT_TRUE(sd().flushSave());

  // The sweep's step ends with its one save; the game is killed right after.
  press("Canvas/warCfg/box/btnStart");
  // Nothing is flushed here, so the next sd() shows just what the button press had written. The
  // reference s belongs to the old object and must not be used from here on.
  SingtonData::destroyInstanceForTests();
  const SaveData& back = sd().mysaveData;
  EXPECT_EQ(back.saoNum, 0);
  EXPECT_EQ(back.getGold(), gold + g);
  EXPECT_EQ(back.getZuan(), zuan + d);
  EXPECT_EQ(back.getSkup(), stones + 4);

  // A round never cleared is not swept, even after the ticket video.
  eng::resetWorld();
  // The reset world needs its scenes registered again before the menu can be opened.
  scenes::registerAll(eng::world());
  sd().mysaveData.noAds = true;
  sd().mysaveData.canSaoVedio = true;
  openMenu();
  // Round 8 lies past the five cleared rounds, and the new-game flag marks it as a first attempt.
  sd().sceneNum = 1, sd().roundNum = 8, sd().roundMod = GameData::RoundMod::basic, sd().ifGameNew = true;
  WarConfig* w = at("Canvas/warCfg")->get<WarConfig>();
  ASSERT_TRUE(w->comBtnRd());
  w->clSaoVedio();
  EXPECT_EQ(sd().mysaveData.saoNum, 5);
  // Five tickets are in hand, yet the sweep stays off because the round is new.
  EXPECT_FALSE(w->ifSaod);
  EXPECT_EQ(text("Canvas/warCfg/box/btnStart/txtStart"), "开 始");
  const int before = sd().mysaveData.getGold();
  // The refusal must come before anything is spent or granted: tickets and gold are both compared
  // with their earlier values.
  EXPECT_FALSE(w->showGetUI());
  EXPECT_EQ(sd().mysaveData.saoNum, 5);
  EXPECT_EQ(sd().mysaveData.getGold(), before);
}

TEST_F(WarDrops, ChallengeSweepSpendsItsStateOnce) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 12;
  // State 3 is a challenge that can be swept, and the sweep moves it to 4. No ticket is involved.
  s.stateTz2 = 3;
  s.timeDayTz = CommonSet::GetTimeStamp(plat::DateTime::fromCivil(2026, 3, 10, 6, 0, 0));
  openMenu();
  press("Canvas/btnTz");
  press("Canvas/tiaozhan/box/btnRd2");
  ASSERT_TRUE(onScreen("Canvas/warCfg"));
  EXPECT_EQ(text("Canvas/warCfg/box/btnStart/txtStart"), "扫 荡");
  const int gold = s.getGold();
  const int g = sd().lsDrop[1].count;
  press("Canvas/warCfg/box/btnStart");
  EXPECT_EQ(s.stateTz2, 4);
  EXPECT_EQ(s.getGold(), gold + g);
  EXPECT_EQ(text("Canvas/warCfg/box/btnStart/txtStart"), "已完成");
  // The reward box is closed first, then the button is tried again.
  press("Canvas/warCfg/showGet/box/btnOk");
  press("Canvas/warCfg/box/btnStart");  // done for today
  EXPECT_EQ(s.getGold(), gold + g);
  // The second press starts no battle either: state 4 makes the button do nothing.
  EXPECT_EQ(eng::world().activeScene(), scenes::kMenuScene);
}
