// Round 1-2's pre-battle overlays: two taps put the mage into hero slot 2,
// two more add the spear soldier card; the flag is saved clear, so the next
// opening shows nothing, and a card already in the hand is not added twice.
#include <gtest/gtest.h>

#include "menu/WarConfig.h"
#include "menu_fixture.h"

using HT = GameData::HeroType;

namespace {
const std::string kWar = "Canvas/warCfg";

class WarTeach : public MenuWorld {
 protected:
  bool active(const std::string& p) {
    auto* o = at(p);
    return o && o->activeInHierarchy();
  }
  void openRound2(bool fromMenu = true) {
    if (fromMenu) press("Canvas/scene_btn_1");
    press("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd2");
    ASSERT_TRUE(onScreen(kWar));
  }
};
}  // namespace

TEST_F(WarTeach, OverlaysPutTheMageAndTheSpearCardInOnce) {
  for (const std::vector<int>& handBefore : {std::vector<int>{1}, std::vector<int>{1, 2}}) {
    SCOPED_TRACE(handBefore.size());
    TearDown();
    SetUp();
    auto& s = sd().mysaveData;
    s.unlock_sc1_lv1 = 2;
    s.lsUnlockHero = {HT::Qishi};
    s.lsHandHeroCfg = {HT::Qishi, HT::Nobody, HT::Nobody};
    s.lsHandCardCfg = handBefore;
    s.ifTeachCfgHero = true;
    s.ifTchNe3 = s.ifTchNe4 = s.ifTchNe5 = false;
    openMenu();
    openRound2();
    const std::string h = kWar + "/teachCfgHero", c = kWar + "/teachCfgCard";
    ASSERT_TRUE(active(h));
    EXPECT_FALSE(active(c));
    ASSERT_NE(at(kWar + "/box/wtHero2"), nullptr);
    EXPECT_EQ(at(kWar + "/box/wtHero2")->get<eng::Image>()->sprite, GameData::logoPosAdd);

    press(h + "/quan");
    ASSERT_TRUE(active(kWar + "/showHero"));
    EXPECT_FALSE(active(kWar + "/showHero/box/pool2/lock"));  // the mage shows open
    EXPECT_FALSE(active(h + "/bg"));
    press(h + "/quan");  // now over the mage's pool entry
    EXPECT_FALSE(active(h));
    EXPECT_FALSE(active(kWar + "/showHero"));
    EXPECT_EQ(s.lsHandHeroCfg, (std::vector<HT>{HT::Qishi, HT::Fashi, HT::Nobody}));
    EXPECT_TRUE(sd().s_dataObj(HT::Fashi).unLock);
    EXPECT_FALSE(s.ifTeachCfgHero);
    ASSERT_TRUE(active(c));

    press(c + "/quan");
    ASSERT_TRUE(active(kWar + "/showBing"));
    press(c + "/quan");
    EXPECT_FALSE(active(c));
    EXPECT_FALSE(active(kWar + "/showBing"));
    EXPECT_EQ(s.lsHandCardCfg, (std::vector<int>{1, 2}));
    EXPECT_GE(sd().sCardObj(2).lv, 1);
    WarConfig* w = at(kWar)->get<WarConfig>();
    EXPECT_TRUE(w->teachCfgHero->find("bg")->activeSelf());  // reset, hidden
    EXPECT_EQ(w->teachCfgHero->localPosition.y, 0);

    // Saved: a reload has it all, and the next opening shows no overlay.
    ASSERT_TRUE(sd().flushSave());
    SingtonData::destroyInstanceForTests();
    EXPECT_FALSE(sd().mysaveData.ifTeachCfgHero);
    EXPECT_EQ(sd().mysaveData.lsHandCardCfg, (std::vector<int>{1, 2}));
    EXPECT_EQ(sd().mysaveData.lsHandHeroCfg, (std::vector<HT>{HT::Qishi, HT::Fashi, HT::Nobody}));
    // The menu held the data object just dropped: open it again on the reloaded one.
    openMenu();
    openRound2();
    EXPECT_FALSE(active(h));
    EXPECT_FALSE(active(c));
  }
}

// The third-slot hint comes once, in chapter 1, at the first opening with
// more than two heroes won; a tap anywhere on it closes it.
TEST_F(WarTeach, TheThirdSlotHintShowsOnceWithThreeHeroes) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 12;
  s.ifTeachCfgHero = false;
  s.ifTchNe3 = s.ifTchNe4 = s.ifTchNe5 = false;
  openMenu();
  const std::string hint = kWar + "/teachCfgHero3";
  WarConfig* w = at(kWar)->get<WarConfig>();
  struct Row { const char* what; int scene; std::vector<HT> won; bool shows, flagAfter; } rows[] = {
      {"two heroes", 1, {HT::Qishi, HT::Fashi}, false, true},
      {"three heroes, chapter 2", 2, {HT::Qishi, HT::Fashi, HT::Jujishou}, false, true},
      {"three heroes, chapter 1", 1, {HT::Qishi, HT::Fashi, HT::Jujishou}, true, false},
      {"the next opening", 1, {HT::Qishi, HT::Fashi, HT::Jujishou}, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    s.lsUnlockHero = r.won;
    s.lsHandHeroCfg = {HT::Qishi, HT::Fashi, HT::Nobody};
    sd().sceneNum = r.scene, sd().roundNum = 12, sd().roundMod = GameData::RoundMod::basic;
    ASSERT_TRUE(w->comBtnRd());
    EXPECT_EQ(active(hint), r.shows);
    EXPECT_EQ(s.ifTchCfgHer3, r.flagAfter);
    if (r.shows) {
      press(hint);
      EXPECT_FALSE(active(hint));
    }
  }
}
