// Red dots: each hero flag against the action it stands for (shown exactly
// when the action succeeds), and the main-menu dots on their buttons.
#include <gtest/gtest.h>

#include "data/CommonSet.h"
#include "menu/HeroEquip.h"
#include "menu/HeroGrowth.h"
#include "menu/HondMgr.h"
#include "menu/badges.h"
#include "menu/heroSkillMgr.h"
#include "menu_fixture.h"

namespace {
using HT = GameData::HeroType;

class Dots : public MenuWorld {
 protected:
  void SetUp() override {
    MenuWorld::SetUp();
    badges::reset();
  }
  void TearDown() override {
    badges::reset();
    MenuWorld::TearDown();
  }
  int upGold(HT ht) {
    sd().hesuanHero(ht);
    return sd().dataObj(ht).heroMsg.upGold;
  }
  int getCard(HT ht) {
    sd().hesuanHero(ht);
    return sd().dataObj(ht).heroMsg.getCard;
  }
  bool shownAt(const std::string& path) {
    auto* o = at(path);
    return o && o->activeInHierarchy();
  }
};

// The main button's dot against the main button itself.
TEST_F(Dots, MainButtonDotPredictsTheStep) {
  struct Case {
    const char* what;
    HT ht;
    bool unlocked;
    int level;
    int cards;
    int goldOverPrice;  // gold = price + this (level-ups only)
  };
  const Case cases[] = {
      {"gold one short of the price", HT::Qishi, true, 5, 0, -1},
      {"gold equal to the price", HT::Qishi, true, 5, 0, 0},
      {"gold above the price", HT::Qishi, true, 5, 0, 1},
      {"advancement one medal short", HT::Qishi, true, 29, CommonSet::getJinNum(30) - 1, 1000000},
      {"advancement with the medals", HT::Qishi, true, 29, CommonSet::getJinNum(30), 0},
      {"advancement at 59", HT::Qishi, true, 59, CommonSet::getJinNum(60), 0},
      {"locked earth dragon, medals short", HT::Dilong, false, 0, -1, 0},
      {"locked earth dragon with its medals", HT::Dilong, false, 0, 0, 0},
      {"locked mage with its medals (none needed)", HT::Fashi, false, 0, 0, 0},
      {"locked sniper: not obtained here", HT::Jujishou, false, 0, 1000, 0},
      {"locked Cike: not obtained here", HT::Cike, false, 0, 1000, 0},
      {"locked Guiwu: not obtained here", HT::Guiwu, false, 0, 1000, 0},
  };
  for (const Case& c : cases) {
    SingtonData::destroyInstanceForTests();
    std::filesystem::remove_all(dir / "saveDat1020.json");
    SavedHeroMsg& s = sd().s_dataObj(c.ht);
    s.unLock = c.unlocked;
    s.hero_lv = c.level;
    s.card_num = c.unlocked ? c.cards : getCard(c.ht) + c.cards;
    const bool levelUp = c.unlocked && !hero_growth::isAdvanceLevel(c.level);
    sd().mysaveData.setGold(levelUp ? upGold(c.ht) + c.goldOverPrice : c.goldOverPrice, true);
    HondMgr::upAllFlags(sd());
    const bool dot = sd().dataObj(c.ht).heroMsg.ifLkUp;
    EXPECT_EQ(dot, sd().dataObj(c.ht).heroMsg.ifAllEnd) << c.what;
    EXPECT_EQ(dot, hero_growth::up(sd(), c.ht) == hero_growth::Result::Done) << c.what;
  }
}

TEST_F(Dots, EquipmentAndSkillDotsPredictTheirActions) {
  using ET = GameData::EquipType;
  // One spare odd (physical) weapon, nothing else in stock.
  sd().mysaveData.lsEquip.assign(68, 0);
  sd().mysaveData.lsEquip[0] = 1;
  sd().s_dataObj(HT::Fashi).unLock = true;
  sd().s_dataObj(HT::Fashi).hero_lv = 1;
  sd().mysaveData.setGold(0, true);
  sd().mysaveData.setSkup(29, true);
  HondMgr::upAllFlags(sd());
  const auto& knight = sd().dataObj(HT::Qishi).heroMsg;
  const auto& mage = sd().dataObj(HT::Fashi).heroMsg;
  EXPECT_TRUE(knight.ifWqHd && knight.ifEquip && knight.ifAllEnd);
  EXPECT_FALSE(knight.ifFjHd || knight.ifSpHd);
  EXPECT_FALSE(mage.ifEquip || mage.ifAllEnd);
  EXPECT_FALSE(knight.ifSkUp);  // 29 points: one short of a level
  EXPECT_FALSE(HeroEquip::equip(sd(), HT::Fashi, 1));
  EXPECT_TRUE(HeroEquip::equip(sd(), HT::Qishi, 1));
  HondMgr::upAllFlags(sd());
  EXPECT_FALSE(sd().dataObj(HT::Qishi).heroMsg.ifEquip);  // the slot is taken now
  EXPECT_TRUE(HeroEquip::poolIds(sd(), HT::Qishi, ET::wuqi).empty());

  struct SkillCase { const char* what; int points; int lv1, lv2, lv3; };
  const SkillCase skills[] = {
      {"29 points", 29, 1, 1, 1},
      {"30 points, main skill at 6", 30, 7, 7, 6},
      {"30 points, all at the top", 30, 7, 7, 7},
  };
  for (const SkillCase& c : skills) {
    SavedHeroMsg& s = sd().s_dataObj(HT::Qishi);
    s.skill_1_lv = c.lv1, s.skill_2_lv = c.lv2, s.skill_3_lv = c.lv3;
    sd().mysaveData.setSkup(c.points, true);
    HondMgr::upLanSkStat(sd(), HT::Qishi);
    const bool dot = sd().dataObj(HT::Qishi).heroMsg.ifSkUp;
    bool raised = false;
    for (int slot = 0; slot < 3 && !raised; ++slot) raised = heroSkillMgr::payRaise(sd(), HT::Qishi, slot);
    EXPECT_EQ(dot, raised) << c.what;
  }
}

// In the menu: the heroes dot shows with gold for a level-up and goes once
// the gold is spent and the panel closed; the panel's own dots follow.
TEST_F(Dots, HeroesDotFollowsTheGoldInTheMenu) {
  // The mage is free to take (no medals needed): its dot would stay.
  sd().s_dataObj(HT::Fashi).unLock = true;
  sd().s_dataObj(HT::Fashi).hero_lv = 1;
  sd().mysaveData.setGold(upGold(HT::Qishi), true);
  sd().mysaveData.ifTchNe3 = false;  // no hero-panel tutorial topping the gold up
  openMenu();
  EXPECT_TRUE(badges::shown(1));
  EXPECT_TRUE(shownAt("Canvas/btnHero/tan"));
  press("Canvas/btnHero");
  EXPECT_TRUE(shownAt("Canvas/hero/box/mid/up_btn_hero/tan"));
  EXPECT_TRUE(shownAt("Canvas/hero/box/heroBtn_Qishi/tan"));
  EXPECT_TRUE(shownAt("Canvas/hero/box/heroBtn_Dilong/getMark"));
  EXPECT_FALSE(shownAt("Canvas/hero/box/heroBtn_Dilong/tan"));
  press("Canvas/hero/box/mid/up_btn_hero");
  EXPECT_EQ(sd().mysaveData.getGold(), 0);
  EXPECT_FALSE(shownAt("Canvas/hero/box/mid/up_btn_hero/tan"));
  EXPECT_FALSE(shownAt("Canvas/hero/box/heroBtn_Qishi/tan"));
  press("Canvas/hero/box/btnClose");
  EXPECT_FALSE(badges::shown(1));
  EXPECT_FALSE(shownAt("Canvas/btnHero/tan"));
}

// A spare sword fits every physical hero's empty slot, but only a hero the
// player has can wear it to any end: heroes not obtained show no dot, and the
// heroes badge does not stay on for them.
TEST_F(Dots, NoEquipmentDotOnAHeroNotObtained) {
  sd().mysaveData.lsEquip.assign(68, 0);
  sd().mysaveData.lsEquip[0] = 1;  // the second 铁质长剑; the knight wears the first
  sd().s_dataObj(HT::Qishi).jian_id = 1;
  sd().s_dataObj(HT::Fashi).unLock = true;  // had (else free to take: a dot of its own)
  sd().s_dataObj(HT::Fashi).hero_lv = 1;
  sd().mysaveData.setGold(0, true);
  sd().mysaveData.setSkup(0, true);
  sd().mysaveData.ifTchNe3 = false;
  openMenu();
  EXPECT_FALSE(shownAt("Canvas/btnHero/tan"));
  press("Canvas/btnHero");
  struct Case { const char* button; HT ht; };
  const Case locked[] = {{"heroBtn_Dilong", HT::Dilong},     {"heroBtn_Guiwu", HT::Guiwu},
                         {"heroBtn_Tiejuren", HT::Tiejuren}, {"heroBtn_Jujish", HT::Jujishou},
                         {"heroBtn_Zhongj", HT::Zhongjian},  {"heroBtn_Yuangu", HT::Yuangu}};
  for (const Case& c : locked) {
    const std::string b = std::string("Canvas/hero/box/") + c.button;
    EXPECT_TRUE(shownAt(b + "/getMark")) << c.button;
    EXPECT_FALSE(shownAt(b + "/tan")) << c.button;
    EXPECT_FALSE(sd().dataObj(c.ht).heroMsg.ifEquip) << c.button;
  }
  // Once the earth dragon is had, its empty weapon slot is worth a dot.
  press("Canvas/hero/box/btnClose");
  sd().s_dataObj(HT::Dilong).unLock = true;
  sd().s_dataObj(HT::Dilong).hero_lv = 1;
  press("Canvas/btnHero");
  EXPECT_TRUE(shownAt("Canvas/hero/box/heroBtn_Dilong/tan"));
  EXPECT_TRUE(shownAt("Canvas/btnHero/tan"));
}

TEST_F(Dots, EveryIndexShowsOnItsButton) {
  openMenu();
  const char* buttons[] = {"btnHero", "btnDz", "btnQiyuan", "btnKp", "btnShop",
                           "btnRenwu", "btnQiandao", "btnZhiyuan", "btnChengjiu"};
  for (int i = 1; i <= 9; ++i) {
    const std::string dot = std::string("Canvas/") + buttons[i - 1] + "/tan";
    badges::set(i, true);
    EXPECT_TRUE(shownAt(dot)) << dot;
    badges::set(i, false);
    EXPECT_FALSE(shownAt(dot)) << dot;
  }
  // The feature buttons keep their lock mark as child 1.
  EXPECT_EQ(at("Canvas/btnKp")->child(1)->name, "lock");
}

}  // namespace
