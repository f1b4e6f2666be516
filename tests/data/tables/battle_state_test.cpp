/*
 * Checks the state a battle starts from: screen layout, counters and wave totals per mode, hero
 * order and the projectile list. The tests work on sd, the game data object reached through the
 * fixture. The battle tests first fill it with leftover values, then set scene and round, and only
 * then call the reset, because the expected wave totals depend on those two fields.
 */
#include <memory>

#include "tables_env.h"
#include "engine/world.h"

namespace {

using HT = GameData::HeroType;
using RM = GameData::RoundMod;
using ST = GameData::scType;

TEST(ScreenLayout, AspectClassesAtTheirEdges) {
  struct Case { int w, h; ST want; };
  // The class follows from width divided by height, and the names are not rounded ratios: 2.05
  // still gives st_190 while 2.1 gives st_205, and 1.85 already gives st_190.
  const Case cases[] = {
      {1920, 1080, ST::st_180}, {2160, 1080, ST::st_190}, {2048, 1536, ST::st_pad},
      {2400, 1000, ST::st_230}, {2300, 1000, ST::st_220},  // the float quotient of 2.3 lies below 2.3
      {2190, 1000, ST::st_220}, {2100, 1000, ST::st_205}, {2050, 1000, ST::st_190},
      {1850, 1000, ST::st_190}, {1700, 1000, ST::st_180}, {1600, 1000, ST::st_166},
      {1550, 1000, ST::st_pad},
  };
  for (const Case& c : cases) EXPECT_EQ(SingtonData::aspectClass(c.w, c.h), c.want) << c.w << "x" << c.h;
}

TEST_F(TablesTest, NarrowAndWideLayouts) {
  sd.initScreenData(1920, 1080);
  EXPECT_EQ(sd.bornGuai, 125);
  EXPECT_EQ(sd.sceneRect, (FatRect{-7, 13, -4, 5}));
  EXPECT_EQ(sd.warRect, (FatRect{-6.52f, 12, -3.75f, 4}));
  EXPECT_EQ(sd.bornRect, (FatRect{13, 14.6f, -3.2f, 3}));

  // 2048 / 1536 is about 1.33, a smaller ratio than 1920 / 1080, yet the rectangles are larger, so
  // the layout does not simply grow with the ratio. Running on the same object also shows that the
  // second call replaces the first one's values.
  sd.initScreenData(2048, 1536);  // tablets take the wide layout
  EXPECT_EQ(sd.scType, ST::st_pad);
  EXPECT_EQ(sd.bornGuai, 165);
  EXPECT_EQ(sd.sceneRect, (FatRect{-7.4f, 16, -4.9f, 5.85f}));
  EXPECT_EQ(sd.warRect, (FatRect{-6.7f, 14.7f, -4.2f, 4.8f}));
  EXPECT_EQ(sd.bornRect, (FatRect{16.5f, 17.6f, -3.2f, 3}));
  EXPECT_EQ(sd.zuanBsRect, (FatRect{2.5f, 9.5f, -3, 2.5f}));
  EXPECT_EQ(sd.paoRect, (FatRect{200, 1800, 300, 900}));
  EXPECT_EQ(sd.paoBornRect, (FatRect{300, 1700, 350, 850}));
}

// The leftovers differ from the values a reset writes, for example 55 against 0 or 100 for
// zhaoGold. A test can therefore tell a field that was reset from one that was left alone.
class BattleReset : public TablesTest {
 protected:
  // Counters as a finished battle leaves them.
  void dirty() {
    sd.zhaoGold = 55;
    sd.douNum = 7;
    sd.nowWave = 3;
    sd.guaiDieNumWave = 2;
    sd.degree = GameData::EasyLv::hard;
    sd.soneDeTime = 0.5f;
    sd.lockUpCry = true;
    sd.soFJiansu = true;
    sd.canHeroMove = false;
    sd.allWave = 99;
  }
};

TEST_F(BattleReset, ByMode) {
  struct Case { RM mod; int zhao, dou, wave, dead; bool degreeReset, lockUpCry; float sone; };
  // A 55, 7, 3 or 2 in a row is the leftover from dirty(), meaning that mode keeps the field. So
  // basic resets everything listed, kapai sets zhaoGold to 0 but keeps douNum, and cryWar and
  // rouge keep all of them.
  const Case cases[] = {
      {RM::basic, 100, 0, 1, 0, true, false, 1.2f},
      {RM::fangxian, 100, 0, 1, 0, true, true, 0.5f},
      {RM::singHero, 100, 7, 1, 0, true, true, 0.5f},
      {RM::kapai, 0, 7, 1, 0, true, true, 0.5f},
      {RM::cryWar, 55, 7, 3, 2, false, true, 0.5f},
      {RM::rouge, 55, 7, 3, 2, false, true, 0.5f},
  };
  for (const Case& c : cases) {
    const int mod = int(c.mod);
    // Needed in each pass: without it, cryWar would find the 0 that kapai wrote to zhaoGold and
    // not the 55 it must preserve.
    dirty();
    sd.sceneNum = 1;
    sd.roundNum = 2;
    sd.reInitGameData(9, 9, c.mod);  // scene and round come from the fields
    EXPECT_EQ(sd.zhaoGold, c.zhao) << mod;
    EXPECT_EQ(sd.douNum, c.dou) << mod;
    EXPECT_EQ(sd.nowWave, c.wave) << mod;
    EXPECT_EQ(sd.guaiDieNumWave, c.dead) << mod;
    // For modes that keep the degree this only demands something other than com, which the hard
    // set by dirty() satisfies.
    EXPECT_EQ(sd.degree == GameData::EasyLv::com, c.degreeReset) << mod;
    EXPECT_EQ(sd.lockUpCry, c.lockUpCry) << mod;
    EXPECT_FLOAT_EQ(sd.soneDeTime, c.sone) << mod;
    EXPECT_FALSE(sd.soFJiansu) << mod;
    EXPECT_TRUE(sd.canHeroMove) << mod;
    EXPECT_EQ(sd.allWave, 6) << mod;  // wave 1 row of round 1-2
  }
}

TEST_F(BattleReset, TutorialRoundStartsWithoutCurrency) {
  dirty();
  sd.sceneNum = 1;
  sd.roundNum = 1;
  // Same mode as the 1-2 case above, but round 1-1 gives 0 in place of 100, and 4 waves in place
  // of 6. The zeros passed in do not matter, as the fields decide.
  sd.reInitGameData(0, 0, RM::basic);
  EXPECT_EQ(sd.zhaoGold, 0);
  EXPECT_EQ(sd.allWave, 4);
}

TEST_F(BattleReset, BackToTheRoundMap) {
  dirty();
  sd.sceneNum = 2;
  sd.roundNum = 3;
  // A mode other than basic, so that the switch back to basic can be seen.
  sd.roundMod = RM::kapai;
  sd.backToRoundAfter();
  EXPECT_EQ(sd.allWave, 8);  // not the table's 9
  EXPECT_EQ(sd.zhaoGold, 0);
  EXPECT_EQ(sd.roundMod, RM::basic);
  // The degree comes from the save here, whereas reinitialising in basic mode sets it to com.
  EXPECT_EQ(sd.degree, sd.mysaveData.lastEasyLv);
  EXPECT_EQ(sd.nowWave, 1);
  EXPECT_EQ(sd.guaiNumWave, 4);
  EXPECT_EQ(sd.guaiDieNumWave, 0);
  EXPECT_EQ(sd.sceneNum, 2);
  EXPECT_EQ(sd.roundNum, 3);
}

TEST_F(BattleReset, FirstTutorialBattle) {
  dirty();
  sd.sceneNum = 2;
  sd.lockZhen1 = true;
  // Clears any pending save state first; otherwise the last check could fail because of changes
  // made before initDataRd1().
  sd.flushSave();
  sd.initDataRd1();
  EXPECT_EQ(sd.sceneNum, 1);
  EXPECT_EQ(sd.roundNum, 1);
  EXPECT_TRUE(sd.ifGameNew);
  EXPECT_EQ(sd.zhaoGold, 0);
  EXPECT_EQ(sd.allWave, 4);
  EXPECT_FALSE(sd.lockZhen1);
  EXPECT_TRUE(sd.lockZhen2 && sd.lockZhen3 && sd.lockZhen4);
  // The save data in memory does change, although the call must not mark it as needing a write.
  EXPECT_EQ(sd.mysaveData.LaseRoundNum, 1);
  EXPECT_EQ(sd.mysaveData.lsHandHeroCfg, (std::vector<HT>{HT::Qishi, HT::Fashi, HT::Nobody}));
  EXPECT_EQ(sd.ls_hero_WtOn, (std::vector<HT>{HT::Qishi, HT::Fashi, HT::Nobody}));
  EXPECT_FALSE(sd.saveDirty());  // nothing saved here
}

TEST_F(TablesTest, RankedPartner) {
  sd.ls_hero_WtOn = {HT::Qishi, HT::Fashi, HT::Nobody};
  struct Case { HT now; int rank; HT want; };
  // Rank counts from 1 through the list with the asking hero left out. For Fashi the rest is
  // Qishi, Nobody, so rank 2 gives Nobody. Dilong is not in the list and gets Nobody even at rank
  // 1.
  const Case cases[] = {
      {HT::Fashi, 1, HT::Qishi}, {HT::Fashi, 2, HT::Nobody}, {HT::Qishi, 1, HT::Fashi},
      {HT::Qishi, 2, HT::Nobody}, {HT::Nobody, 1, HT::Qishi}, {HT::Dilong, 1, HT::Nobody},
  };
  for (const Case& c : cases) EXPECT_EQ(sd.getRankHt(c.now, c.rank), c.want) << int(c.now) << "/" << c.rank;
}

TEST_F(TablesTest, LiveProjectilesArePrunedInOrder) {
  sd.lsDanG.clear();
  std::vector<eng::SceneObject*> objs;
  for (const char* n : {"a", "b", "c", "d", "e"}) objs.push_back(eng::world().create(n));
  for (int i = 0; i < 4; ++i) sd.addDanG(objs[size_t(i)]);
  objs[0]->destroy();
  objs[2]->destroy();
  // With a and c destroyed, the list must hold b, d, e once this call returns: dead entries are
  // gone, the survivors keep their order and the new one comes last.
  sd.addDanG(objs[4]);
  // ASSERT stops the test on a wrong size, before the indexing below could run past the end.
  ASSERT_EQ(sd.lsDanG.size(), 3u);
  EXPECT_EQ(sd.lsDanG[0]->name, "b");
  EXPECT_EQ(sd.lsDanG[1]->name, "d");
  EXPECT_EQ(sd.lsDanG[2]->name, "e");
  sd.lsDanG.clear();
}

}  // namespace
