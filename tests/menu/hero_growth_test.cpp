// Heroes between battles: levels and advancements, unlocking, relics, skills,
// equipment moves and suits, and the panel as a player uses it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <set>

#include "data/CommonSet.h"
#include "menu/HeroEquip.h"
#include "menu/HeroGrowth.h"
#include "menu/HeroPanel.h"
#include "menu/heroSkillMgr.h"
#include "menu_fixture.h"
#include "platform/resources.h"

namespace {
using HT = GameData::HeroType;
using ET = GameData::EquipType;
namespace hg = hero_growth;
using HeroGrowth = MenuWorld;

// Counts the filled slots of these two heroes, where id 0 means an empty slot. A piece worn by
// another hero would not be counted, so tests that rely on this total move equipment only between
// these two and the stock.
int worn(SingtonData& s) {
  int n = 0;
  for (HT h : {HT::Qishi, HT::Fashi})
    for (int id : {s.s_dataObj(h).jian_id, s.s_dataObj(h).kai_id, s.s_dataObj(h).jie_id}) n += id != 0;
  return n;
}
// lsEquip holds one count per piece, with piece id at index id - 1, so the sum is the number of
// unworn pieces, duplicates included.
int stocked(SingtonData& s) {
  return std::accumulate(s.mysaveData.lsEquip.begin(), s.mysaveData.lsEquip.end(), 0);
}
}  // namespace

TEST_F(HeroGrowth, LevelUpAndAdvancementByLevelGoldAndMedals) {
  SingtonData& s = sd();
  const int top = s.getHeroMaxLv(HT::Qishi);
  // The row at level 59 expects an advancement to 60, which needs a level table that reaches at
  // least 60.
  ASSERT_GE(top, 60);
  struct Row { int lv, gold, medals; hg::Result res; int lvAfter, goldAfter, medalsAfter; };
  // The price is read from the game's table, so the first two rows stay exactly on the boundary
  // and one gold below it, whatever level 28 costs.
  const int g28 = s.getUpGold(28);
  // Levels 29 and 59 are advancements. The first leaves the gold untouched and takes 50 medals;
  // the second succeeds with no gold and takes 70, leaving 5 of 75. An ordinary level such as 28
  // takes gold and leaves the 7 medals alone.
  const Row rows[] = {
      {28, g28, 7, hg::Result::Done, 29, 0, 7},              // exactly the price is enough
      {28, g28 - 1, 500, hg::Result::NoGold, 28, g28 - 1, 500},
      {29, 1000000, 50, hg::Result::Done, 30, 1000000, 0},  // advancement takes medals only
      {29, 1000000, 49, hg::Result::NoCard, 29, 1000000, 49},
      {59, 0, 75, hg::Result::Done, 60, 0, 5},
      {top, 1000000, 1000, hg::Result::Refused, top, 1000000, 1000},  // the table's last level
  };
  // Each row overwrites the hero's level, medals and gold, so no row depends on the result of the
  // one before.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.lv);
    SavedHeroMsg& h = s.s_dataObj(HT::Qishi);
    h.unLock = true, h.hero_lv = r.lv, h.card_num = r.medals;
    s.mysaveData.setGold(r.gold, true);
    // The task counter keeps growing across the rows, so it is read before the call and compared
    // by difference: one more for Done, unchanged for a refusal.
    const int task9 = s.mysaveData.lsJobs[8].fishNum;
    EXPECT_EQ(hg::up(s, HT::Qishi), r.res);
    EXPECT_EQ(h.hero_lv, r.lvAfter);
    EXPECT_EQ(s.mysaveData.getGold(), r.goldAfter);
    EXPECT_EQ(h.card_num, r.medalsAfter);
    EXPECT_EQ(s.mysaveData.lsJobs[8].fishNum, task9 + (r.res == hg::Result::Done ? 1 : 0));
  }
  // The last row left the hero at the top level. Stars come one per 30 levels by whole division
  // and stop at 6, so a top of 60 gives 2.
  EXPECT_EQ(s.getHeroStar(HT::Qishi), top / 30 < 6 ? top / 30 : 6);
  // The medal target depends on the level: at 10 it is already the 50 that the advancement at 29
  // takes.
  EXPECT_EQ(hg::barNeed(10), 50);
  EXPECT_EQ(hg::barNeed(100), 150);
  EXPECT_EQ(hg::barNeed(170), 200);
}

// An unlock costs 100 medals, so 120 leaves 20, and the hero starts at level 1. It enters the hand
// only where a slot holds Nobody, and the first such slot wins.
TEST_F(HeroGrowth, UnlockFillsTheFirstEmptyHandSlotOnly) {
  SingtonData& s = sd();
  s.s_dataObj(HT::Dilong).card_num = 120;
  s.mysaveData.lsHandHeroCfg = {HT::Qishi, HT::Nobody, HT::Nobody};
  ASSERT_EQ(hg::up(s, HT::Dilong), hg::Result::Done);
  EXPECT_TRUE(s.s_dataObj(HT::Dilong).unLock);
  EXPECT_EQ(s.s_dataObj(HT::Dilong).hero_lv, 1);
  EXPECT_EQ(s.s_dataObj(HT::Dilong).card_num, 20);
  EXPECT_EQ(s.mysaveData.lsHandHeroCfg, (std::vector<HT>{HT::Qishi, HT::Dilong, HT::Nobody}));
  // The hero must be listed as unlocked exactly once; a second entry would fail here just as a
  // missing one would.
  EXPECT_EQ(std::count(s.mysaveData.lsUnlockHero.begin(), s.mysaveData.lsUnlockHero.end(), HT::Dilong), 1);

  // With three heroes in hand the unlock still succeeds, but nobody is pushed out to make room.
  s.mysaveData.lsHandHeroCfg = {HT::Qishi, HT::Dilong, HT::Fashi};
  s.s_dataObj(HT::Tianlong).card_num = 100;
  ASSERT_EQ(hg::up(s, HT::Tianlong), hg::Result::Done);
  EXPECT_EQ(s.mysaveData.lsHandHeroCfg, (std::vector<HT>{HT::Qishi, HT::Dilong, HT::Fashi}));

  // These kinds are refused whatever the medals: 1000 is ten times the usual price, and a refusal
  // must not spend any of them.
  for (HT h : {HT::Jujishou, HT::Cike, HT::Guiwu}) {
    s.s_dataObj(h).card_num = 1000;
    EXPECT_EQ(hg::up(s, h), hg::Result::Refused);
    EXPECT_FALSE(s.s_dataObj(h).unLock);
    EXPECT_EQ(s.s_dataObj(h).card_num, 1000);
  }
  // One medal short of 100 gives NoCard, which callers can tell apart from the Refused above.
  s.s_dataObj(HT::Yuangu).card_num = 99;
  EXPECT_EQ(hg::up(s, HT::Yuangu), hg::Result::NoCard);
}

// Raising a relic needs hero level 30, a relic level below 6 and enough crystals. The checks below
// fail one of these conditions at a time where they can.
TEST_F(HeroGrowth, RelicsOpenAtThirtyAndStopAtSix) {
  SingtonData& s = sd();
  SavedHeroMsg& h = s.s_dataObj(HT::Dilong);
  h.unLock = true, h.hero_lv = 29;
  s.mysaveData.crystlNum = 100000;
  EXPECT_FALSE(hg::raiseSts(s, HT::Dilong));
  h.hero_lv = 30;
  // Row 10 ends in 0: levels 0 and 1 share row 11.
  EXPECT_EQ(s.getStsData(10, GameData::sts_zd_pric), s.getStsData(11, GameData::sts_zd_pric));
  int marks = s.mysaveData.crystlNum;
  for (int lv = 0; lv < 6; ++lv) {
    // The price follows the current relic level, so it has to be read before raiseSts moves that
    // level on. Relic level 3, for example, is charged by row 13.
    const int price = hg::stsPrice(s, HT::Dilong);
    EXPECT_EQ(price, CommonSet::strToInt(s.getStsData(10 + lv, GameData::sts_zd_pric)));
    ASSERT_TRUE(hg::raiseSts(s, HT::Dilong)) << lv;
    marks -= price;
    EXPECT_EQ(s.mysaveData.crystlNum, marks);
  }
  EXPECT_EQ(h.sts_lv, 6);
  EXPECT_FALSE(hg::raiseSts(s, HT::Dilong));
  // Relic level 2 is below the cap and the hero is at 30, so only the empty balance can cause this
  // refusal, and the level must stay put.
  s.mysaveData.crystlNum = 0;
  h.sts_lv = 2;
  EXPECT_FALSE(hg::raiseSts(s, HT::Dilong));
  EXPECT_EQ(h.sts_lv, 2);
}

TEST_F(HeroGrowth, SkillsOpenByHeroLevelAndCostStonesOrFreeVideos) {
  SingtonData& s = sd();
  // bd1 and bd2 are the expected unlock flags of the two passives at that hero level.
  struct Row { HT ht; int lv; bool bd1, bd2; };
  const Row rows[] = {{HT::Qishi, 1, true, true},   {HT::Fashi, 9, false, false}, {HT::Fashi, 10, true, false},
                      {HT::Fashi, 29, true, false}, {HT::Dilong, 30, true, true}};
  // A fresh record per row means the flags can only come from reUnlock. The mage gets the first
  // passive at 10, not at 9, and still lacks the second at 29.
  for (const Row& r : rows) {
    SavedHeroMsg m;
    m.hero_lv = r.lv;
    heroSkillMgr::reUnlock(m, r.ht);
    EXPECT_EQ(m.canBd1, r.bd1) << r.lv;
    EXPECT_EQ(m.canBd2, r.bd2) << r.lv;
  }
  SavedHeroMsg& q = s.s_dataObj(HT::Qishi);
  q.unLock = true, q.hero_lv = 1, q.skill_3_lv = 1;
  // A raise from level 1 costs 30 stones, so 29 is one short; with 60 the raise goes through and
  // 30 remain. Skill index 2 is skill_3_lv, because the index counts from 0.
  s.mysaveData.setSkup(29, true);
  EXPECT_FALSE(heroSkillMgr::payRaise(s, HT::Qishi, 2));
  s.mysaveData.setSkup(60, true);
  EXPECT_TRUE(heroSkillMgr::payRaise(s, HT::Qishi, 2));
  EXPECT_EQ(q.skill_3_lv, 2);
  EXPECT_EQ(s.mysaveData.getSkup(), 30);
  // Five free levels a day, then none; a full skill keeps the count.
  s.mysaveData.perUpNum = 5;
  // The paid raise left the skill at 2, so five free ones bring it to 7, its full level.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(heroSkillMgr::freeRaise(s, HT::Qishi, 2)) << i;
  EXPECT_EQ(q.skill_3_lv, 7);
  EXPECT_EQ(s.mysaveData.perUpNum, 0);
  // Two free raises are available here, so the refusal comes from the full skill, and the count
  // must not drop for a raise that did not happen.
  s.mysaveData.perUpNum = 2;
  EXPECT_FALSE(heroSkillMgr::freeRaise(s, HT::Qishi, 2));
  EXPECT_EQ(s.mysaveData.perUpNum, 2);
  // The opposite case: skill index 0 has room to grow at level 1, but no free raise is left.
  q.skill_1_lv = 1;
  s.mysaveData.perUpNum = 0;
  EXPECT_FALSE(heroSkillMgr::freeRaise(s, HT::Qishi, 0));
}

// Every successful move must take a piece from one place and put it in another. The sum of stocked
// and worn pieces is fixed at the start and compared after each step, so a lost or duplicated
// piece shows at the step that caused it.
TEST_F(HeroGrowth, EquipmentMovesKeepEveryPiece) {
  SingtonData& s = sd();
  s.mysaveData.lsEquip.assign(68, 0);
  for (int id : {1, 2, 31, 33, 34, 35, 40, 51, 52, 68}) s.mysaveData.lsEquip[id - 1] = 1;
  s.s_dataObj(HT::Fashi).unLock = true;
  // Weapons are split by parity: the mage is offered even ids and the knight odd ones, each in
  // ascending order.
  EXPECT_EQ(HeroEquip::poolIds(s, HT::Fashi, ET::wuqi), (std::vector<int>{2, 34}));
  EXPECT_EQ(HeroEquip::poolIds(s, HT::Qishi, ET::wuqi), (std::vector<int>{1, 31, 33}));
  const int total = stocked(s) + worn(s);
  auto check = [&](const char* what) { EXPECT_EQ(stocked(s) + worn(s), total) << what; };
  EXPECT_FALSE(HeroEquip::equip(s, HT::Qishi, 2)) << "wrong parity";
  // Ids 69 and 0 lie just outside the 68 pieces. As id - 1 they would index past the end and
  // before the start of lsEquip, so equip has to reject them.
  EXPECT_FALSE(HeroEquip::equip(s, HT::Qishi, 69));
  EXPECT_FALSE(HeroEquip::equip(s, HT::Qishi, 0));
  EXPECT_TRUE(HeroEquip::equip(s, HT::Qishi, 33));
  check("equip");
  EXPECT_EQ(HeroEquip::stock(s, 33), 0);
  EXPECT_TRUE(HeroEquip::equip(s, HT::Qishi, 31));  // over the worn 33: it goes back
  check("swap");
  EXPECT_EQ(HeroEquip::stock(s, 33), 1);
  EXPECT_FALSE(HeroEquip::equip(s, HT::Qishi, 31)) << "none left in stock";
  // One-key equip replaces the worn 31 with 33 and fills the other slots with 51 and 68, the
  // highest id on offer for each slot here.
  EXPECT_TRUE(HeroEquip::oneKeyEquip(s, HT::Qishi));
  check("one-key");
  EXPECT_EQ(s.s_dataObj(HT::Qishi).jian_id, 33);
  EXPECT_EQ(s.s_dataObj(HT::Qishi).kai_id, 51);
  EXPECT_EQ(s.s_dataObj(HT::Qishi).jie_id, 68);
  EXPECT_TRUE(HeroEquip::oneKeyEquip(s, HT::Fashi));
  check("one-key, second hero");
  EXPECT_EQ(s.s_dataObj(HT::Fashi).jian_id, 34);
  // The second call meets an empty slot and must return false without adding a piece to the stock.
  EXPECT_TRUE(HeroEquip::takeOff(s, HT::Qishi, ET::shipin));
  EXPECT_FALSE(HeroEquip::takeOff(s, HT::Qishi, ET::shipin));
  check("take off");
  EXPECT_TRUE(HeroEquip::takeAllOff(s, HT::Qishi));
  check("take all off");
  EXPECT_EQ(HeroEquip::stock(s, 68), 1);  // 52 is on the mage
  // The total alone could hide a negative count balanced by a duplicate elsewhere, so each entry
  // is checked as well.
  for (int v : s.mysaveData.lsEquip) EXPECT_GE(v, 0);
}

// Pieces 33, 51 and 68 form a suit. Wearing 31 in place of 33 fills all three slots without
// completing it, which separates a full set of slots from a full suit.
TEST_F(HeroGrowth, AFullSuitRaisesTheStatsTheBattleReads) {
  SingtonData& s = sd();
  s.mysaveData.lsEquip.assign(68, 0);
  for (int id : {33, 51, 68, 31}) s.mysaveData.lsEquip[id - 1] = 1;
  SavedHeroMsg& q = s.s_dataObj(HT::Qishi);
  q.unLock = true, q.hero_lv = 10;
  // The level was written straight into the saved record, so the derived stats must be
  // recalculated before they serve as the baseline. The equip calls later need no such step: the
  // stats are read right after them.
  s.hesuanHero(HT::Qishi);
  const int bareHp = s.dataObj(HT::Qishi).heroMsg.hp, bareGong = s.dataObj(HT::Qishi).heroMsg.gong;
  ASSERT_TRUE(HeroEquip::equip(s, HT::Qishi, 31));
  ASSERT_TRUE(HeroEquip::equip(s, HT::Qishi, 51));
  ASSERT_TRUE(HeroEquip::equip(s, HT::Qishi, 68));
  EXPECT_FALSE(s.dataObj(HT::Qishi).equipMsg.ifSuit);
  const int partHp = s.dataObj(HT::Qishi).heroMsg.hp;
  EXPECT_GT(partHp, bareHp);
  // This swaps out 31 and completes the suit, so life must rise above what three unmatched pieces
  // gave.
  ASSERT_TRUE(HeroEquip::equip(s, HT::Qishi, 33));
  EXPECT_TRUE(s.dataObj(HT::Qishi).equipMsg.ifSuit);
  EXPECT_GT(s.dataObj(HT::Qishi).heroMsg.hp, partHp);
  EXPECT_GT(s.dataObj(HT::Qishi).heroMsg.gong, bareGong);
  // Colour channels run from 0 to 1, so the byte 0x55 (85) is expected as 85 / 255, about 0.333,
  // and 0x6A (106) as about 0.416.
  const eng::Color on = HeroEquip::suitColour(true), off = HeroEquip::suitColour(false);
  EXPECT_NEAR(on.r, 0x55 / 255.0, 1e-6);
  EXPECT_NEAR(off.g, 0x6A / 255.0, 1e-6);
}

TEST_F(HeroGrowth, ThePanelLevelsAHeroAndWritesTheSaveOnce) {
  sd().mysaveData.setGold(100000);
  sd().s_dataObj(HT::Qishi).hero_lv = 5;
  // The gold and level are set before the menu opens, so the panel's first display already shows
  // them.
  openMenu();
  press("Canvas/btnHero");
  EXPECT_TRUE(onScreen("Canvas/hero"));
  const std::string box = "Canvas/hero/box/";
  EXPECT_EQ(text(box + "mid/mid_level"), "Lv.5");
  EXPECT_EQ(text(box + "mid/up_btn_hero"), "升    级");
  // Clears any pending change first, so the saveDirty check after the tap speaks for the level-up
  // alone.
  ASSERT_TRUE(sd().flushSave());
  // Read before the tap, because afterwards the hero is at 6 and its next price is a different
  // one.
  const int price = sd().getUpGold(5);
  press(box + "mid/up_btn_hero");
  EXPECT_EQ(text(box + "mid/mid_level"), "Lv.6");
  EXPECT_EQ(sd().mysaveData.getGold(), 100000 - price);
  // No flush is called after the tap, so a clean flag means the panel wrote the save itself.
  EXPECT_FALSE(sd().saveDirty());
  EXPECT_EQ(text(box + "heroIns/v_生命"), std::to_string(sd().dataObj(HT::Qishi).heroMsg.hp));
  // A locked hero shows its medal price; a tap without medals changes nothing.
  press(box + "heroBtn_Dilong");
  EXPECT_EQ(text(box + "mid/up_btn_hero"), "获得英雄");
  press(box + "mid/up_btn_hero");
  EXPECT_FALSE(sd().s_dataObj(HT::Dilong).unLock);
  HeroPanel* hp = at("Canvas/hero")->get<HeroPanel>();
  ASSERT_NE(hp, nullptr);
  ASSERT_TRUE(hp->buzu_card);
  EXPECT_TRUE(hp->buzu_card->activeSelf());
  steps(80);  // the notice rises and goes
  EXPECT_FALSE(hp->buzu_card->activeSelf());
}

// The free video pays the skill whose confirmation started it, even when
// another skill's confirmation is open by the time the reward arrives.
TEST_F(HeroGrowth, TheSkillVideoRaisesTheSkillThatAskedForIt) {
  SavedHeroMsg& q = sd().s_dataObj(HT::Qishi);
  // Both skills start at the same level, so a reward paid to the wrong one would show up in the
  // checks at the end.
  q.skill_1_lv = 1, q.skill_3_lv = 1;
  sd().mysaveData.perUpNum = 5;
  sd().mysaveData.ifTchNe8 = false;  // the page's first-visit hint is tested on its own
  openMenu();
  // The video service may not exist yet in the first frames, hence the null test before
  // videoReady. The wait is capped at 600 steps so that a video that never loads cannot hang the
  // test.
  for (int i = 0; i < 600 && !(gomore::Instance && gomore::Instance->videoReady()); ++i) steps(1);
  ASSERT_TRUE(gomore::Instance->videoReady());
  const std::string box = "Canvas/hero/box/";
  press("Canvas/btnHero");
  press(box + "sk");
  press(box + "heroSkills/skill3/btnUp");
  press(box + "showSure/btnVideo");
  ASSERT_TRUE(gomore::Instance->playing);
  // The overlay covers the screen; the panel opens passive 1's confirmation.
  auto* m = at(box + "heroSkills")->get<heroSkillMgr>();
  // Called directly rather than through a tap. It changes which skill the confirmation refers to
  // while the video for skill index 2 is still playing.
  m->clUpbtn(0);
  steps(60);  // the 1 s video ends
  // The result is checked only after the closed video has had a few steps to deliver its reward:
  // one level for skill 3 and one free raise used, 5 to 4.
  video->close();
  steps(3);
  EXPECT_EQ(q.skill_3_lv, 2);
  EXPECT_EQ(q.skill_1_lv, 1);
  EXPECT_EQ(sd().mysaveData.perUpNum, 4);
  EXPECT_FALSE(sd().saveDirty());
}

// The worn piece's suit lines are green while the suit is complete, grey after
// one piece comes off.
TEST_F(HeroGrowth, SuitLinesInTheDetailPopupFollowCompleteness) {
  SavedHeroMsg& q = sd().s_dataObj(HT::Qishi);
  // Worn ids are written before the menu opens, so the suit is complete when the popup is first
  // shown.
  q.jian_id = 33, q.kai_id = 51, q.jie_id = 68;
  openMenu();
  const std::string box = "Canvas/hero/box/";
  // Looks the line up afresh on each call, since the popup closes and reopens between checks. If
  // the line is absent it returns a default colour instead of dereferencing null.
  auto colour = [&] {
    auto* o = at(box + "eqIns1/nodeSuit/stIns1");
    auto* t = o ? o->get<eng::Text>() : nullptr;
    return t ? t->color : eng::Color{};
  };
  press("Canvas/btnHero");
  press(box + "heroEquips/eqObj_jian");
  EXPECT_EQ(text(box + "eqIns1/nodeSuit/stName"), "阿修罗套装");
  EXPECT_NEAR(colour().r, HeroEquip::suitColour(true).r, 1e-6);
  EXPECT_NEAR(colour().g, HeroEquip::suitColour(true).g, 1e-6);
  press(box + "eqIns1/btnClose");
  press(box + "heroEquips/eqObj_kai");
  press(box + "eqIns1/btn3");  // the armour comes off
  // The grey check below means something only if the armour really came off, so the test stops
  // here otherwise.
  ASSERT_EQ(q.kai_id, 0);
  // The weapon itself has not changed; reopening its popup must show the suit as broken by the
  // missing armour.
  press(box + "heroEquips/eqObj_jian");
  EXPECT_NEAR(colour().r, HeroEquip::suitColour(false).r, 1e-6);
  EXPECT_NEAR(colour().g, HeroEquip::suitColour(false).g, 1e-6);
}

// The equipment page: an empty slot shows a picture of its own kind and a worn
// one the piece's, each with its caption under the picture, never on it.
TEST_F(HeroGrowth, SlotsShowTheirKindWithTheCaptionUnderThePicture) {
  sd().s_dataObj(HT::Qishi).jian_id = 0, sd().s_dataObj(HT::Qishi).kai_id = 51, sd().s_dataObj(HT::Qishi).jie_id = 0;
  openMenu();
  press("Canvas/btnHero");
  const std::string page = "Canvas/hero/box/heroEquips/";
  struct Slot { const char* name; std::string caption; };
  const Slot slots[] = {{"eqObj_jian", "武器（空）"}, {"eqObj_kai", sd().getEquipData(51, 1)}, {"eqObj_jie", "饰品（空）"}};
  // Holds the pictures' file contents, not their names, so two slots with differently named copies
  // of one drawing would count once and fail the size check.
  std::set<std::string> pictures;
  for (const Slot& s : slots) {
    SCOPED_TRACE(s.name);
    eng::SceneObject* slot = at(page + s.name);
    ASSERT_NE(slot, nullptr);
    const std::string sprite = slot->get<eng::Image>()->sprite;
    EXPECT_TRUE(std::filesystem::is_regular_file(plat::assetsDir() + "/" + sprite + ".svg")) << sprite;
    std::ifstream in(plat::assetsDir() + "/" + sprite + ".svg");
    pictures.insert(std::string(std::istreambuf_iterator<char>(in), {}));
    const auto* caption = slot->getInChildren<eng::Text>(true);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, s.caption);
    const eng::Rect pic = slot->screenRect(), cap = caption->owner()->screenRect();
    // The y axis points up, so y is a rectangle's bottom and y + h its top. Half a unit is allowed
    // for rounding.
    EXPECT_LE(cap.y + cap.h, pic.y + 0.5f);  // the caption's top is at or below the picture's bottom
    EXPECT_GE(cap.w, pic.w);                // and as wide, so a piece's name fits on one line
  }
  EXPECT_EQ(pictures.size(), 3u) << "each slot kind has a picture of its own";
}

// An equipment popup belongs to the hero it was opened for: choosing another
// hero in the list, or closing the panel, closes it, so its buttons can never
// act on the newly shown hero.
TEST_F(HeroGrowth, EquipmentPopupsCloseWhenAnotherHeroIsChosen) {
  SavedHeroMsg& q = sd().s_dataObj(HT::Qishi);
  SavedHeroMsg& f = sd().s_dataObj(HT::Fashi);
  f.unLock = true, f.hero_lv = 1;
  // Each hero wears a weapon of its own parity, so a button acting on the wrong hero would change
  // one of these ids.
  q.jian_id = 1, f.jian_id = 2;
  sd().mysaveData.lsEquip.assign(68, 0);
  sd().mysaveData.lsEquip[2] = 1;   // a spare odd sword, 3
  sd().mysaveData.lsEquip[34] = 1;  // an armour, 35
  openMenu();
  const std::string box = "Canvas/hero/box/";
  struct Case { const char* what; std::vector<std::string> taps; const char* popup; };
  // Each case lists the taps that lead to one popup. The longest goes from the worn weapon through
  // the replacement pool to the comparison with the spare sword.
  const Case cases[] = {
      {"worn piece", {"heroEquips/eqObj_jian"}, "eqIns1"},
      {"pool of an empty slot", {"heroEquips/eqObj_kai"}, "eqPool"},
      {"compare of a replacement", {"heroEquips/eqObj_jian", "eqIns1/btn4", "eqPool/cell1"}, "eqIns2"},
  };
  // Both ways of leaving are tried with all three popups, six runs in total.
  for (const char* away : {"heroBtn_Fashi", "btnClose"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", then " + away);
      press("Canvas/btnHero");
      // An earlier run may have left the mage selected, so the knight is chosen again before the
      // popup is opened.
      press(box + "heroBtn_Qishi");
      for (const std::string& t : c.taps) press(box + t);
      // Without this check the later test for absence would also pass for a popup that never
      // opened.
      ASSERT_NE(at(box + c.popup), nullptr);  // shown
      press(box + away);
      // The panel is reopened before looking, because a closed panel would hide a popup that is
      // still open inside it.
      if (std::string(away) == "btnClose") press("Canvas/btnHero");
      for (const char* p : {"eqIns1", "eqIns2", "eqPool"}) EXPECT_EQ(at(box + p), nullptr) << p;  // none shows
      press(box + "btnClose");
    }
  }
  // After all the runs both heroes still wear their first weapon: opening and dismissing popups
  // moved nothing.
  EXPECT_EQ(f.jian_id, 2);
  EXPECT_EQ(q.jian_id, 1);
}
