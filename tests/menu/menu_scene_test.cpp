// The menu scene as a player meets it: title, panels, locks, the round map
// and the way into a battle and back.
#include <gtest/gtest.h>

#include "battle/hud/UIManager.h"
#include "engine/app.h"
#include "menu/UISetting.h"
#include "menu/xianEff.h"
#include "menu_fixture.h"

namespace {
// The tests append a round number to this prefix: kRd + "2" is round 2's button, and kRd +
// "1/xing1" is a child of round 1's.
const std::string kRd = "Canvas/jiemian/scrol_sc1/rdAll_sc1/rd";
const std::string kStart = "Canvas/warCfg/box/btnStart";

class MenuScene : public MenuWorld {
 protected:
  // Looks the component up on every call, so a test that changes scene keeps no stale pointer to
  // the menu's object.
  UISetting* ui() { return at("Canvas")->get<UISetting>(); }
  // True only when the object and all its parents are active. A missing object counts as inactive,
  // so a false result does not prove that the path exists.
  bool active(const std::string& p) {
    auto* o = at(p);
    return o && o->activeInHierarchy();
  }
};
}  // namespace

TEST_F(MenuScene, FirstVisitShowsTitleLockedFeaturesAndClosedMap) {
  openMenu();
  EXPECT_EQ(text("Canvas/title/outGold"), "0");
  EXPECT_EQ(text("Canvas/title/outZuan"), "0");
  EXPECT_FALSE(active("Canvas/jiemian"));
  EXPECT_EQ(text("Canvas/scene_btn_1/jindu1"), "1");
  EXPECT_EQ(text("Canvas/scene_btn_2/jindu2"), "0");
  // Child 1 of each feature button is active exactly while the button is locked, so both are
  // checked together here and in the next test.
  for (const char* b : {"Canvas/btnKp", "Canvas/btnDz", "Canvas/btnTz"}) {
    EXPECT_FALSE(at(b)->get<eng::Button>()->interactable) << b;
    EXPECT_TRUE(at(b)->child(1)->activeSelf()) << b;
  }
  // Gold earned anywhere shows within a second.
  sd().mysaveData.setGold(1234);
  sd().mysaveData.setZuan(56);
  // At 0.02 s a step, 51 steps are 1.02 s, just past the one-second refresh of the title.
  steps(51);
  EXPECT_EQ(text("Canvas/title/outGold"), "1234");
  EXPECT_EQ(text("Canvas/title/outZuan"), "56");
}

TEST_F(MenuScene, FeatureButtonsOpenWithRoundsCleared) {
  // Five cleared rounds are enough for the first two features but not for the third. The chapter
  // label shows the round after the last cleared one, 5 + 1 = 6.
  sd().mysaveData.unlock_sc1_lv1 = 5;
  openMenu();
  EXPECT_TRUE(at("Canvas/btnKp")->get<eng::Button>()->interactable);
  EXPECT_FALSE(at("Canvas/btnKp")->child(1)->activeSelf());
  EXPECT_TRUE(at("Canvas/btnDz")->get<eng::Button>()->interactable);
  EXPECT_FALSE(at("Canvas/btnTz")->get<eng::Button>()->interactable);
  EXPECT_EQ(text("Canvas/scene_btn_1/jindu1"), "6");
}

TEST_F(MenuScene, EveryPanelOpensAndClosesByMoving) {
  openMenu();
  struct P { const char* open; const char* panel; };
  const P panels[] = {{"btnHero", "hero"},      {"btnShop", "shop"},         {"title/btnSetting", "setting"},
                      {"btnRenwu", "renwu"},    {"btnChengjiu", "chengjiu"}, {"btnQiandao", "qiandao"},
                      {"btnQiyuan", "qiyuan"},  {"btnZhiyuan", "zhiyuan"},   {"btnGongao", "gongao"}};
  for (const P& p : panels) {
    SCOPED_TRACE(p.panel);
    const std::string panel = std::string("Canvas/") + p.panel;
    // A closed panel waits at this parking position, so the test asks onScreen and not active()
    // whether the player sees it.
    EXPECT_EQ(at(panel)->position(), (eng::Vec3{-2100, 2100, 0}));
    press(std::string("Canvas/") + p.open);
    EXPECT_TRUE(onScreen(panel));
    press(panel + "/box/btnClose");
    EXPECT_FALSE(onScreen(panel));
  }
  // Opening a main panel leaves the sign-in panel where it is.
  press("Canvas/btnQiandao");
  // Calling the handlers directly means that no tap has to reach a menu button while the sign-in
  // panel is open.
  ui()->mainShopClick();
  EXPECT_TRUE(onScreen("Canvas/qiandao"));
  EXPECT_TRUE(onScreen("Canvas/shop"));
  // Main panels replace one another: opening this one sends the shop off the screen.
  ui()->mainRenwuClick();
  EXPECT_FALSE(onScreen("Canvas/shop"));
}

TEST_F(MenuScene, FirstRoundStartsTheBattleAndClosedRoundsDoNothing) {
  openMenu();
  press("Canvas/scene_btn_1");
  ASSERT_TRUE(active("Canvas/jiemian/scrol_sc1"));
  EXPECT_TRUE(active("Canvas/jiemian/scrol_sc1/rdAll_sc1/quan1"));
  EXPECT_FALSE(active("Canvas/jiemian/scrol_sc1/rdAll_sc1/quan2"));
  // 7 is a marker value that no press in this test would choose, so an unwanted write to roundNum
  // by a refused round shows up below.
  sd().roundNum = 7;
  press(kRd + "2");
  EXPECT_EQ(eng::world().activeScene(), scenes::kMenuScene);
  EXPECT_EQ(sd().roundNum, 7);  // a closed round leaves the choice alone
  // 0 and 26 lie just outside chapter 1's rounds 1 to 25, and both must leave the marker
  // untouched.
  ui()->ACl_Sc1_Rd(0);
  ui()->ACl_Sc1_Rd(26);
  EXPECT_EQ(sd().roundNum, 7);
  press(kRd + "1");
  EXPECT_EQ(eng::world().activeScene(), scenes::kMenuScene);  // the pre-battle panel first
  EXPECT_TRUE(onScreen("Canvas/warCfg"));
  press(kStart);
  // Choosing the round only brought up the pre-battle panel. The start button asks for the battle
  // scene, which is checked after one step.
  steps(1);
  EXPECT_EQ(eng::world().activeScene(), scenes::kBattleScene);
  // sceneNum holds the chapter and roundNum the round inside it, so this is round 1-1.
  EXPECT_EQ(sd().sceneNum, 1);
  EXPECT_EQ(sd().roundNum, 1);
  EXPECT_TRUE(sd().ifGameNew);
  EXPECT_TRUE(sd().ifBackRd);
  EXPECT_EQ(sd().mysaveData.lsJobs[0].fishNum, 1);  // task 1: a battle started
}

TEST_F(MenuScene, WonBattleBackReopensTheMapWithTheNextRound) {
  sd().mysaveData.ifTchNe2 = false;  // the first win's tutorial hides the result buttons
  sd().mysaveData.ifTeachCfgHero = false;  // round 2's overlays would take the start tap
  openMenu();
  press("Canvas/scene_btn_1");
  press(kRd + "1");
  press(kStart);
  steps(5);
  ASSERT_EQ(eng::world().activeScene(), scenes::kBattleScene);
  auto* hud = eng::world().findComponent<UIManager>();
  ASSERT_NE(hud, nullptr);
  // Showing the victory result directly spares the test a fought battle. By the time the menu is
  // back, the save counts round 1 as cleared.
  hud->showSuccess(true, true);
  steps(5);
  press("Canvas/uiSuccess/btnsSuc/btnBack");
  steps(3);
  ASSERT_EQ(eng::world().activeScene(), scenes::kMenuScene);
  EXPECT_EQ(sd().mysaveData.unlock_sc1_lv1, 1);
  EXPECT_TRUE(active("Canvas/jiemian/scrol_sc1"));
  // The line to round 2 pulses, then round 2's ring shows.
  const std::string line = "Canvas/jiemian/scrol_sc1/rdAll_sc1/xian1";
  // While the line pulses, the map holds back the next ring, so ring 2 must still be hidden here
  // although round 2 is already unlocked.
  EXPECT_TRUE(at(line)->get<xianEff>()->ifShan);
  EXPECT_FALSE(active("Canvas/jiemian/scrol_sc1/rdAll_sc1/quan2"));
  // 200 steps are 4 s, long enough for the pulse to finish, leave the line at full height and show
  // the ring.
  steps(200);
  EXPECT_FALSE(at(line)->get<xianEff>()->ifShan);
  EXPECT_FLOAT_EQ(at(line)->localScale.y, 1);
  EXPECT_TRUE(active("Canvas/jiemian/scrol_sc1/rdAll_sc1/quan2"));
  EXPECT_EQ(at(kRd + "1")->get<eng::Image>()->sprite, GameData::cry_pt_on);
  EXPECT_EQ(at(kRd + "1/xing1")->get<eng::Image>()->sprite, GameData::cry_xing_on);
  // With one round cleared, round 2 is open, so the press that did nothing in the previous test
  // now leads to a battle.
  press(kRd + "2");
  press(kStart);
  steps(1);
  EXPECT_EQ(eng::world().activeScene(), scenes::kBattleScene);
  EXPECT_EQ(sd().roundNum, 2);
}

TEST_F(MenuScene, FirstVictoryPromptLeadsANewPlayerToTheMenu) {
  openMenu();
  // The prompt depends on this flag being set in a new save. The test above clears it to get the
  // ordinary result buttons instead.
  ASSERT_TRUE(sd().mysaveData.ifTchNe2);
  press("Canvas/scene_btn_1");
  press(kRd + "1");
  press(kStart);
  steps(5);
  eng::world().findComponent<UIManager>()->showSuccess(true, true);
  // 110 steps are 2.2 s, a little more than the 2 s delay.
  steps(110);  // the prompt shows 2 s after the result
  ASSERT_TRUE(active("Canvas/showTchNe2"));
  EXPECT_FALSE(active("Canvas/uiSuccess/btnsSuc"));
  // Its button shows once the line is typed.
  const std::string prompt = "Canvas/showTchNe2/btnSure";
  // Waits at most 300 steps, or 6 s, and stops as soon as the button shows. The assertion after it
  // turns a timeout into a clear failure.
  for (int i = 0; i < 300 && !active(prompt); ++i) steps(1);
  ASSERT_TRUE(active(prompt));
  // Picks at the button's centre to prove that nothing lies over it and would take the tap. The
  // pick may find nothing, hence the "none" in the comparison.
  auto* hit = eng::uiPick(at(prompt)->screenRect().center());
  EXPECT_EQ(hit ? hit->path() : "none", prompt);
  press(prompt);
  steps(3);
  EXPECT_EQ(eng::world().activeScene(), scenes::kMenuScene);
  // Pressing the button clears the flag, so the prompt is used up after one showing.
  EXPECT_FALSE(sd().mysaveData.ifTchNe2);
  EXPECT_FALSE(active("Canvas/jiemian/scrol_sc1"));  // the prompt leaves without reopening the map
}

TEST_F(MenuScene, ChapterTwoRoundsFollowTheirOwnRange) {
  openMenu();
  press("Canvas/scene_btn_2");
  EXPECT_TRUE(active("Canvas/jiemian/scrol_sc2"));
  EXPECT_FALSE(active("Canvas/jiemian/scrol_sc1"));
  ui()->ACl_Sc2_Rd(1);  // locked until chapter 1 is complete
  ui()->ACl_Sc2_Rd(99);
  steps(1);
  EXPECT_EQ(eng::world().activeScene(), scenes::kMenuScene);
  // Neither refused call wrote its own number: roundNum is still 1, not 99.
  EXPECT_EQ(sd().roundNum, 1);
  // Together these three fields describe a finished chapter 1: all 25 rounds cleared, the pass
  // flag set, and chapter 2 at 0 cleared rounds, where -1 would mean locked.
  sd().mysaveData.unlock_sc1_lv1 = 25;
  sd().mysaveData.ifPassCom_1 = true;
  sd().mysaveData.unlock_sc2_lv1 = 0;
  ui()->ACl_Sc2_Rd(1);
  press(kStart);
  steps(1);
  EXPECT_EQ(eng::world().activeScene(), scenes::kBattleScene);
  EXPECT_EQ(sd().sceneNum, 2);
  // Round 1 is in neither of chapter 2's special mode lists, so it plays in the basic mode.
  EXPECT_EQ(sd().roundMod, GameData::RoundMod::basic);
}

TEST_F(MenuScene, DumpMarksWhatAPlayerCanTap) {
  openMenu();
  plat::Json d = plat::Json::parse(eng::dumpWorld(eng::world()));
  std::map<std::string, plat::Json> byPath;
  // Indexes the dump by path so that the checks can name objects directly. If two objects share a
  // path, the later one replaces the earlier.
  for (auto& o : d["objects"]) byPath[o["path"].get<std::string>()] = o;
  EXPECT_EQ(byPath["Canvas/btnHero"]["ui"], "button");
  EXPECT_EQ(byPath["Canvas/btnHero"]["interactable"], true);
  // A new save has this feature locked, and the dump must report that lock rather than just the
  // presence of a button.
  EXPECT_EQ(byPath["Canvas/btnKp"]["interactable"], false);
  EXPECT_EQ(byPath["Canvas/title/gameName"]["ui"], "text");
  EXPECT_EQ(byPath["Canvas/bg"]["ui"], "image");
  EXPECT_EQ(byPath["Canvas/jiemian/scrol_sc1"]["ui"], "scroll");
  EXPECT_FALSE(byPath["uiTools"].contains("ui"));
}
