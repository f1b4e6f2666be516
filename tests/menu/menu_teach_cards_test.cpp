// The card screen's tutorial chain and the building loadout's, run to their
// ends from round 1-4's pre-battle panel: the top-ups, the card screen's own
// recruit and finish-now actions, the loadout filled, the flags saved clear,
// and a second opening of round 4 shows neither.
#include "menu/SelBuidMgr.h"
#include "menu/UISetting.h"
#include "menu/WarConfig.h"
#include "menu_fixture.h"
#include "tutorial/PanelNe4.h"
#include "tutorial/PanelTchNe5.h"

namespace {
const std::string kWar = "Canvas/warCfg", kCards = "Canvas/kapai";

class MenuTeachCards : public MenuWorld {
 protected:
  bool active(const std::string& p) {
    auto* o = at(p);
    return o && o->activeInHierarchy();
  }
  // The rings follow their controls from the next frame on.
  void tap(const std::string& p) {
    steps(2);
    press(p);
  }
  template <class P>
  bool typedTo(const std::string& path, int stepWanted, int n = 900) {
    for (int i = 0; i < n; ++i) {
      auto* o = at(path);
      if (o && o->get<P>()->step == stepWanted) return true;
      steps(1);
    }
    return false;
  }
};

TEST_F(MenuTeachCards, CardScreenThenLoadoutChainsRunToTheirEndsOnce) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 3;  // round 4 open, not cleared
  s.ifTchNe3 = false;
  s.ifTchNe4 = s.ifTchNe5 = true;
  s.setGold(100, true);
  s.setZuan(30, true);
  sd().sCardObj(1).lv = 1;
  sd().sCardObj(12).lv = 1;
  openMenu();
  press("Canvas/scene_btn_1");
  press("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd4");
  ASSERT_TRUE(active(kWar + "/tchNe41"));
  EXPECT_FALSE(active(kWar + "/tchNe51"));
  ASSERT_TRUE(typedTo<PanelNe4_1>(kWar + "/tchNe41", 2));
  steps(2);
  // The pre-battle panel hides the menu's own card button: the ring sits on
  // the go button beside the line, a control the player can see.
  EXPECT_TRUE(at(kWar + "/tchNe41/btnGo")->screenRect().contains(at(kWar + "/tchNe41/quan")->screenRect().center()));
  tap(kWar + "/tchNe41/quan");
  ASSERT_TRUE(active(kCards));
  ASSERT_TRUE(active(kCards + "/tchNe4_2"));
  EXPECT_FALSE(onScreen(kWar));

  // Sword soldiers: the gold set to 450, 30 diamonds added, nine built and finished.
  tap(kCards + "/tchNe4_2/quan");  // while still typing
  EXPECT_EQ(s.getGold(), 450);
  tap(kCards + "/tchNe43_build/quan");
  EXPECT_EQ(s.getZuan(), 60);
  ASSERT_TRUE(active(kCards + "/box/buidCfm"));
  tap(kCards + "/tchNe43_cfm/quan");
  tap(kCards + "/tchNe43_now/quan");
  ASSERT_TRUE(active(kCards + "/box/buidNow"));
  tap(kCards + "/tchNe43_yes/quan");
  EXPECT_EQ(sd().sCardObj(1).yesBuid, 9);
  EXPECT_EQ(sd().sCardObj(1).nowBuid, 0);

  // Thunder storms: 500 gold added when at 500 or less, two built and finished.
  ASSERT_TRUE(active(kCards + "/tchNe45"));
  const int gold = s.getGold();
  tap(kCards + "/tchNe45/quan");
  EXPECT_EQ(s.getGold(), gold <= 500 ? gold + 500 : gold);
  tap(kCards + "/tchNe46_build/quan");
  tap(kCards + "/tchNe46_cfm/quan");
  tap(kCards + "/tchNe46_now/quan");
  tap(kCards + "/tchNe46_yes/quan");
  EXPECT_EQ(sd().sCardObj(12).yesBuid, 2);

  ASSERT_TRUE(active(kCards + "/tchNe48"));
  EXPECT_FALSE(s.ifTchNe4);  // cleared as soon as the last panel shows
  ASSERT_TRUE(typedTo<PanelNe48>(kCards + "/tchNe48", 2));
  tap(kCards + "/tchNe48/quan");
  steps(30);
  EXPECT_FALSE(onScreen(kCards));
  tap("Canvas/TchNe49/bg");
  ASSERT_TRUE(onScreen(kWar));
  EXPECT_FALSE(active(kWar + "/tchNe41"));
  ASSERT_TRUE(active(kWar + "/tchNe51"));

  // The loadout: sword soldiers into slot 1, thunder storms into slot 2.
  ASSERT_TRUE(typedTo<PanelTchNe51>(kWar + "/tchNe51", 2));
  tap(kWar + "/tchNe51/quan");
  ASSERT_TRUE(active(kWar + "/showBuid"));
  tap(kWar + "/tchNe52/quan");
  tap(kWar + "/tchNe53/quan");
  tap(kWar + "/tchNe54/quan");
  SelBuidMgr* mgr = at(kWar + "/box/selBuid")->get<SelBuidMgr>();
  EXPECT_EQ(mgr->ids[0], 1);
  EXPECT_EQ(mgr->ids[1], 12);
  EXPECT_FALSE(active(kWar + "/showBuid"));
  ASSERT_TRUE(typedTo<PanelTchNe55>(kWar + "/tchNe55", 3));
  ASSERT_TRUE(sd().flushSave());
  tap(kWar + "/tchNe55/quan");
  EXPECT_FALSE(s.ifTchNe5);
  steps(5);
  EXPECT_FALSE(active(kWar + "/tipCfgHero"));
  EXPECT_NE(eng::world().activeScene(), scenes::kMenuScene);  // the battle started
  ASSERT_TRUE(sd().flushSave());
  SingtonData::destroyInstanceForTests();
  EXPECT_FALSE(sd().mysaveData.ifTchNe4);
  EXPECT_FALSE(sd().mysaveData.ifTchNe5);
}

TEST_F(MenuTeachCards, AReturningSaveSeesNoChainOnRound4) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 3;  // round 4 open, not cleared
  s.ifTchNe4 = s.ifTchNe5 = false;
  openMenu();
  press("Canvas/scene_btn_1");
  press("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd4");
  ASSERT_TRUE(onScreen(kWar));
  EXPECT_FALSE(active(kWar + "/tchNe41"));
  EXPECT_FALSE(active(kWar + "/tchNe51"));
}

}  // namespace
