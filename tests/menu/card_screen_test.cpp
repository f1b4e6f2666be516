// The card screen: unlock rules, the production queue on the menu's clock,
// finish-now, cancel refunds, the build dialog's gold check and the save pace.
#include <gtest/gtest.h>

#include <algorithm>

#include "menu/CardBean.h"
#include "menu/CardMgr.h"
#include "menu/card_rules.h"
#include "menu_fixture.h"

namespace {
class CardScreen : public MenuWorld {
 protected:
  void open() {
    sd().mysaveData.unlock_sc1_lv1 = 5;
    openMenu();
    press("Canvas/btnKp");
  }
  CardMgr* mgr() { return at("Canvas/kapai")->get<CardMgr>(); }
  CardBean* tile(int id) { return mgr()->bean(id); }
  SavedCardMsg& card(int id) { return sd().sCardObj(id); }
  void seconds(int n) {
    for (int i = 0; i < n; ++i) mgr()->advance(1.01f);
  }
  bool shown(const std::string& path) {
    auto* o = at(path);
    return o && o->activeInHierarchy();
  }
  const std::string kBox = "Canvas/kapai/box/";
};
}  // namespace

TEST(CardRules, UnlockConditionsAndTexts) {
  SaveData s;
  struct Row { int id; int sc2; bool sc1done; bool met; const char* text; };
  const Row rows[] = {
      {1, 0, false, true, "收集碎片解锁"},  {2, 99, true, false, "教学获得"},   {3, 99, true, false, "签到获得"},
      {12, 99, true, false, "通关1-3获得"}, {8, 4, false, false, "通关2-5解锁"}, {8, 5, false, true, "通关2-5解锁"},
      {6, 9, false, false, "通关2-10解锁"}, {6, 10, false, true, "通关2-10解锁"}, {10, 14, true, false, "通关2-15解锁"},
      {10, 15, false, true, "通关2-15解锁"}, {7, 35, false, false, "通关1-25解锁"}, {13, 0, true, true, "通关1-25解锁"},
      {19, 0, true, true, "通关1-25解锁"},  {9, 0, false, false, "通关1-25解锁"}, {14, 0, false, true, "收集碎片解锁"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    s.unlock_sc2_lv1 = r.sc2;
    s.ifPassCom_1 = r.sc1done;
    EXPECT_EQ(cardrules::conditionMet(r.id, s), r.met);
    EXPECT_EQ(cardrules::lockText(r.id), r.text);
  }
}

TEST(CardRules, ProductionFragmentsAndFinishPrice) {
  struct P { int first, last, limit, seconds; };
  for (const P& p : {P{1, 2, 10, 20}, P{3, 4, 6, 20}, P{5, 6, 5, 120}, P{7, 10, 1, 300}, P{11, 16, 3, 120},
                     P{17, 19, 5, 120}})
    for (int id = p.first; id <= p.last; ++id) {
      EXPECT_EQ(cardrules::production(id).limit, p.limit) << id;
      EXPECT_EQ(cardrules::production(id).seconds, p.seconds) << id;
    }
  EXPECT_EQ(cardrules::spNeed(11, 0, "10"), 50);
  EXPECT_EQ(cardrules::spNeed(15, 0, ""), 50);
  EXPECT_EQ(cardrules::spNeed(11, 1, "10"), 10);
  EXPECT_EQ(cardrules::spNeed(4, 0, ""), 0);
  EXPECT_FALSE(cardrules::enoughSp(100, 0));  // an empty cell never unlocks for free
  EXPECT_TRUE(cardrules::enoughSp(10, 10));
  EXPECT_EQ(cardrules::finishNowPrice(35), 4);
  EXPECT_EQ(cardrules::finishNowPrice(9), 1);
  EXPECT_EQ(cardrules::twoDigits(7), "07");
}

TEST_F(CardScreen, FirstOpeningDrawsCardOneAndSelectionSwitchesPanels) {
  open();
  EXPECT_EQ(mgr()->sel_cdID, 1);
  EXPECT_TRUE(shown(kBox + "info/insBing"));
  EXPECT_EQ(text(kBox + "info/lvBig"), "Lv.1");
  EXPECT_NE(text(kBox + "info/cdname"), "");
  EXPECT_NE(text(kBox + "info/insBing/row0/insB_hp"), "");
  press(kBox + "cards/card5");
  const std::string soldierHp = text(kBox + "info/insBing/row0/insB_hp");
  press(kBox + "cards/card9");
  EXPECT_FALSE(tile(5)->ifSel);
  EXPECT_TRUE(shown(kBox + "info/insTa"));
  EXPECT_FALSE(shown(kBox + "info/insBing"));
  EXPECT_EQ(mgr()->insB[0]->getInChildren<eng::Text>(true)->text, soldierHp);  // the hidden soldier panel kept it
  EXPECT_EQ(text(kBox + "info/insTa/row0/insT_hp_ad").substr(0, 1), "+");
  // The spell texts follow the level.
  card(11).lv = 3;
  card(15).lv = 3;
  mgr()->updateShow(11);
  EXPECT_EQ(text(kBox + "info/insSkill/insSk_info"), "指定区域生成圆形治疗光环，每秒恢复1.2 %，持续10秒。");
  EXPECT_EQ(text(kBox + "info/insSkill/insSk_per"), "*1.2");
  mgr()->updateShow(15);
  EXPECT_EQ(text(kBox + "info/insSkill/insSk_info"), "在指定位置生成魔法屏障抵挡远程子弹，持续7秒。");
}

TEST_F(CardScreen, UnlockThenUpgradeWithFragments) {
  card(6).sp = 10;
  card(11).sp = 40;
  sd().mysaveData.unlock_sc2_lv1 = 10;
  open();
  EXPECT_TRUE(tile(6)->ifHong);
  EXPECT_TRUE(shown(kBox + "cards/card6/upTxtLock"));
  press(kBox + "cards/card6");
  EXPECT_EQ(text(kBox + "cards/card6/btnUp"), "解锁");
  press(kBox + "cards/card6/btnUp");
  EXPECT_EQ(card(6).lv, 1);
  EXPECT_EQ(card(6).sp, 0);
  const auto& hand = sd().mysaveData.lsHandCardCfg;
  EXPECT_NE(std::find(hand.begin(), hand.end(), 6), hand.end());
  // Locked card 11 needs 50: 40 is not enough by drawing, tapping or pressing.
  EXPECT_FALSE(tile(11)->ifHong);
  press(kBox + "cards/card11");
  press(kBox + "cards/card11/btnUp");
  EXPECT_EQ(card(11).lv, 0);
  EXPECT_EQ(card(11).sp, 40);
  // An upgrade takes the band's cell and counts task 10.
  card(1).sp = 25;
  const int before = sd().mysaveData.lsJobs[9].fishNum;
  press(kBox + "cards/card1");
  press(kBox + "cards/card1/btnUp");
  EXPECT_EQ(card(1).lv, 2);
  EXPECT_EQ(card(1).sp, 15);
  EXPECT_EQ(sd().mysaveData.lsJobs[9].fishNum, before + 1);
  // At the cap nothing happens.
  card(1).lv = card(1).MaxLv;
  card(1).sp = 999;
  press(kBox + "cards/card1/btnUp");
  EXPECT_EQ(card(1).lv, card(1).MaxLv);
}

TEST_F(CardScreen, OrderProduceAndCollectIntoStock) {
  sd().mysaveData.setGold(300, true);
  open();
  press(kBox + "cards/card1/btnBuid1");
  ASSERT_TRUE(shown(kBox + "buidCfm"));
  EXPECT_EQ(text(kBox + "buidCfm/texNum"), "6");
  EXPECT_EQ(text(kBox + "buidCfm/texGold"), "300");
  press(kBox + "buidCfm/btnCfm");
  EXPECT_EQ(sd().mysaveData.getGold(), 0);
  EXPECT_EQ(card(1).nowBuid, 6);
  EXPECT_EQ(text(kBox + "cards/card1/timerNode/tm_fen"), "02");
  EXPECT_EQ(text(kBox + "cards/card1/timerNode/tm_miao"), "00");
  // The excess over a second is dropped: 1.5 s is one second.
  mgr()->advance(1.5f);
  EXPECT_EQ(card(1).gotm, 1);
  mgr()->advance(0.6f);
  EXPECT_EQ(card(1).gotm, 1);
  mgr()->advance(0.6f);
  EXPECT_EQ(card(1).gotm, 2);
  seconds(18);
  EXPECT_EQ(card(1).yesBuid, 1);
  EXPECT_EQ(card(1).nowBuid, 5);
  EXPECT_EQ(card(1).gotm, 0);
  EXPECT_EQ(text(kBox + "cards/card1/buidNum"), "1");
  // Finish the rest for diamonds: 100 s left cost 11.
  sd().mysaveData.setZuan(11, true);
  press(kBox + "cards/card1/btnBuid2");
  EXPECT_EQ(text(kBox + "buidNow/zuanTex"), "11");
  press(kBox + "buidNow/btnYes");
  EXPECT_EQ(sd().mysaveData.getZuan(), 0);
  EXPECT_EQ(card(1).yesBuid, 6);
  EXPECT_FALSE(card(1).ifBuiding);
}

TEST_F(CardScreen, ResumesTheUnitInWorkAfterRestart) {
  card(3).lv = 1;
  card(3).nowBuid = 2;
  card(3).gotm = 15;
  card(3).ifBuiding = true;
  open();
  EXPECT_EQ(tile(3)->tmAll, 25);
  seconds(5);
  EXPECT_EQ(card(3).yesBuid, 1);
  EXPECT_EQ(card(3).nowBuid, 1);
  seconds(20);
  EXPECT_EQ(card(3).yesBuid, 2);
  EXPECT_FALSE(card(3).ifBuiding);
}

TEST_F(CardScreen, CancelRefundsWhatWasPaidEvenAfterAnUpgrade) {
  sd().mysaveData.setGold(100, true);
  open();
  ASSERT_TRUE(tile(1)->cfmBuid(2));  // 2 x 50
  EXPECT_EQ(sd().mysaveData.getGold(), 0);
  card(1).lv = 30;  // price now 108
  tile(1)->clDelet();
  EXPECT_EQ(sd().mysaveData.getGold(), 50);
  EXPECT_EQ(card(1).nowBuid, 1);
  tile(1)->clDelet();
  EXPECT_EQ(sd().mysaveData.getGold(), 100);
  EXPECT_FALSE(card(1).ifBuiding);
  seconds(40);
  EXPECT_EQ(card(1).yesBuid, 0);
}

TEST_F(CardScreen, BuildChecksGoldForTheWholeOrder) {
  sd().mysaveData.setGold(150, true);  // three units of card 1
  open();
  tile(1)->clBuidTch1();  // the tutorial's 9-unit dialog
  EXPECT_EQ(text(kBox + "buidCfm/texGold"), "450");
  press(kBox + "buidCfm/btnCfm");
  EXPECT_EQ(sd().mysaveData.getGold(), 150);
  EXPECT_EQ(card(1).nowBuid, 0);
  EXPECT_TRUE(shown(kBox + "buzu_gold"));
  // Plus stops with the hint where the gold runs short.
  press(kBox + "cards/card1/btnBuid1");
  EXPECT_EQ(text(kBox + "buidCfm/texNum"), "3");
  mgr()->numBuid = 1;
  press(kBox + "buidCfm/btnPlus");
  press(kBox + "buidCfm/btnPlus");
  press(kBox + "buidCfm/btnPlus");
  EXPECT_EQ(mgr()->numBuid, 3);
  press(kBox + "buidCfm/btnNo");
  EXPECT_FALSE(shown(kBox + "buidCfm"));
  // A tower holds one unit: with one in stock the build button does nothing.
  card(7).lv = 1;
  card(7).yesBuid = 1;
  tile(7)->clBuid();
  EXPECT_FALSE(shown(kBox + "buidCfm"));
}

TEST_F(CardScreen, ThreeProducingTilesMarkTheSaveOnceASecond) {
  sd().mysaveData.setGold(100000, true);
  open();
  for (int id : {1, 4, 5}) card(id).lv = 1;
  ASSERT_TRUE(tile(1)->cfmBuid(3));
  ASSERT_TRUE(tile(4)->cfmBuid(3));
  ASSERT_TRUE(tile(5)->cfmBuid(3));
  sd().flushSave();
  int marks = 0;
  for (int i = 0; i < 150; ++i) {  // 3 s of 0.02 s frames
    mgr()->advance(0.02f);
    if (sd().saveDirty()) ++marks, sd().flushSave();
  }
  EXPECT_LE(marks, 3);
  EXPECT_GE(marks, 2);
  EXPECT_EQ(card(5).gotm, card(1).gotm);
}

// Every tile's name is written under its picture, not over it.
TEST_F(CardScreen, TileNamesSitUnderTheirPictures) {
  open();
  for (int id = 1; id <= 19; ++id) {
    SCOPED_TRACE(id);
    const std::string t = kBox + "cards/card" + std::to_string(id) + "/";
    auto* logo = at(t + "logo");
    auto* name = at(t + "name");
    ASSERT_TRUE(logo && name);
    EXPECT_FALSE(name->get<eng::Text>()->text.empty());
    const eng::Rect pic = logo->screenRect(), cap = name->screenRect();
    EXPECT_LE(cap.y + cap.h, pic.y + 0.5f);  // origin bottom-left: the name's top at or under the picture's bottom
  }
}

// The finish-now dialog holds the screen: a tap on another tile behind it is
// swallowed, and confirming finishes the tile that opened it at its price.
TEST_F(CardScreen, FinishNowFinishesTheTileThatAskedAtItsPrice) {
  sd().mysaveData.setGold(100000, true);
  sd().mysaveData.setZuan(100, true);
  open();
  card(5).lv = 1;
  ASSERT_TRUE(tile(1)->cfmBuid(1));  // 20 s: 3 diamonds
  ASSERT_TRUE(tile(5)->cfmBuid(5));  // 600 s: 61 diamonds
  press(kBox + "cards/card5");
  press(kBox + "cards/card5/btnBuid2");
  ASSERT_TRUE(shown(kBox + "buidNow"));
  ASSERT_EQ(text(kBox + "buidNow/zuanTex"), "61");
  press(kBox + "cards/card1");
  EXPECT_EQ(mgr()->sel_cdID, 5) << "the grid behind the dialog took the tap";
  press(kBox + "buidNow/btnYes");
  EXPECT_EQ(sd().mysaveData.getZuan(), 39);
  EXPECT_EQ(card(5).yesBuid, 5);
  EXPECT_FALSE(card(5).ifBuiding);
  EXPECT_EQ(card(1).nowBuid, 1) << "another tile's queue was finished";
  // A tile selected by code while the dialog is open changes nothing either.
  tile(1)->clBuidNow();
  mgr()->clCard(5);
  press(kBox + "buidNow/btnYes");
  EXPECT_EQ(card(1).yesBuid, 1);
  EXPECT_EQ(sd().mysaveData.getZuan(), 36);
}
