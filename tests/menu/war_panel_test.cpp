// The pre-battle panel in the menu scene: hero picks keep the loadout and the
// saved hand equal, the start button's hint, and a sweep that spends its
// ticket and grants in one save.
#include <gtest/gtest.h>

#include "data/CommonSet.h"
#include "menu/WarConfig.h"
#include "menu_fixture.h"

using HT = GameData::HeroType;

namespace {
const std::string kRd = "Canvas/jiemian/scrol_sc1/rdAll_sc1/rd";
const std::string kWar = "Canvas/warCfg";
const std::string kStart = "Canvas/warCfg/box/btnStart";

class WarPanel : public MenuWorld {
 protected:
  bool active(const std::string& p) {
    auto* o = at(p);
    return o && o->activeInHierarchy();
  }
  void openRound(int rd) {
    sd().mysaveData.ifTeachCfgHero = false;  // round 2's tutorial overlay is tested on its own
    sd().mysaveData.ifTchCfgHer3 = false;    // so is the third-slot hint
    openMenu();
    press("Canvas/scene_btn_1");
    press(kRd + std::to_string(rd));
    ASSERT_TRUE(onScreen(kWar));
  }
};
}  // namespace

TEST_F(WarPanel, PickingAHeroMovesItAndKeepsLoadoutAndHandEqual) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 5;
  s.lsUnlockHero = {HT::Qishi, HT::Fashi, HT::Cike};
  s.lsHandHeroCfg = {HT::Qishi, HT::Fashi, HT::Cike};
  s.saoNum = 0;  // no tickets: a replay starts a battle
  openRound(3);
  EXPECT_EQ(text(kWar + "/box/dayRd"), "远古神殿   第3天");
  EXPECT_TRUE(sd().lockZhen3);  // tower circles closed below round 11
  press(kWar + "/box/wtHero1");
  ASSERT_TRUE(active(kWar + "/showHero"));
  press(kWar + "/showHero/box/pool2");  // the mage, standing in slot 2
  EXPECT_FALSE(active(kWar + "/showHero"));
  const std::vector<HT> want = {HT::Fashi, HT::Nobody, HT::Cike};
  EXPECT_EQ(s.lsHandHeroCfg, want);
  EXPECT_EQ(std::vector<HT>(sd().ls_hero_WtOn.begin(), sd().ls_hero_WtOn.begin() + 3), want);
  EXPECT_EQ(at(kWar + "/box/wtHero2")->get<eng::Image>()->sprite, GameData::logoPosAdd);

  // A locked hero is not taken, whatever the pool shows.
  press(kWar + "/box/wtHero2");
  WarConfig* w = at(kWar)->get<WarConfig>();
  w->cl_poolHero(5);  // the sniper, not unlocked
  EXPECT_EQ(s.lsHandHeroCfg, want);

  // An empty slot: the hint, and no battle.
  press(kStart);
  steps(1);
  EXPECT_TRUE(active(kWar + "/tipCfgHero"));
  EXPECT_EQ(eng::world().activeScene(), scenes::kMenuScene);
  press(kWar + "/tipCfgHero/box/btnOk");
  EXPECT_FALSE(active(kWar + "/tipCfgHero"));

  // Filled again: the battle gets exactly the panel's loadout.
  press(kWar + "/box/wtHero2");
  w->cl_poolHero(1);
  press(kStart);
  steps(2);
  ASSERT_EQ(eng::world().activeScene(), scenes::kBattleScene);
  EXPECT_EQ(sd().ls_hero_WtOn[0], HT::Fashi);
  EXPECT_EQ(sd().ls_hero_WtOn[1], HT::Qishi);
  EXPECT_EQ(sd().ls_hero_WtOn[2], HT::Cike);
  EXPECT_EQ(s.LaseRoundNum, 3);
}

TEST_F(WarPanel, SweepSpendsTheTicketAndGrantsInOneSave) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 5;
  s.saoNum = 1;
  const int gold = s.getGold();
  openRound(2);  // cleared: a replay
  EXPECT_EQ(text(kStart + "/txtSaod"), "扫 荡");
  ASSERT_TRUE(active(kStart + "/txtSaod"));
  ASSERT_EQ(sd().lsDrop.size(), 3u);
  const int g = sd().lsDrop[1].count;
  const int roundGold = CommonSet::strToInt(sd().getRdData(1002, GameData::rdDt_gold));
  EXPECT_EQ(g, int(float(roundGold) * 0.1f));
  ASSERT_TRUE(sd().flushSave());
  press(kStart);
  EXPECT_TRUE(active(kWar + "/showGet"));
  EXPECT_EQ(s.saoNum, 0);
  EXPECT_EQ(s.getGold(), gold + g);
  ASSERT_TRUE(sd().flushSave());
  // What the file holds after the one save: the ticket gone and the gold in.
  SingtonData::destroyInstanceForTests();
  EXPECT_EQ(sd().mysaveData.saoNum, 0);
  EXPECT_EQ(sd().mysaveData.getGold(), gold + g);
  // The last ticket used: the button starts a battle again.
  EXPECT_FALSE(active(kStart + "/txtSaod"));
}

TEST_F(WarPanel, FirstRoundShowsTheKnightAloneAndClosesTheTowerCircles) {
  sd().mysaveData.lsHandHeroCfg = {HT::Nobody, HT::Nobody, HT::Nobody};
  openRound(1);
  EXPECT_TRUE(active(kWar + "/box/wtHero1"));
  EXPECT_FALSE(active(kWar + "/box/wtHero2"));
  EXPECT_TRUE(active(kWar + "/box/lockHero2"));
  EXPECT_EQ(sd().ls_hero_WtOn[0], HT::Qishi);
  EXPECT_TRUE(sd().lockZhen2);
  EXPECT_TRUE(sd().lockZhen3 && sd().lockZhen4);
  EXPECT_TRUE(active(kWar + "/box/lockNan"));
  press(kWar + "/box/btnClose");
  EXPECT_FALSE(onScreen(kWar));
}

TEST_F(WarPanel, TicketVideoAddsFiveOnceADay) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 5;
  s.saoNum = 0;
  s.noAds = true;  // the reward is granted at once
  openRound(2);
  ASSERT_TRUE(at(kWar + "/box/btnSaoVedio"));
  press(kWar + "/box/btnSaoVedio");
  EXPECT_EQ(s.saoNum, 5);
  EXPECT_FALSE(s.canSaoVedio);
  EXPECT_EQ(text(kStart + "/txtSaod"), "扫 荡");
  at(kWar)->get<WarConfig>()->rewardSaoVedio();  // a second reward the same day
  EXPECT_EQ(s.saoNum, 5);
}
