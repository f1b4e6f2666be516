/*
 * Drives SingtonData's card statistics over the shared fixture tables. A test writes a saved level
 * with setSaved, calls setCardIns to rebuild that card's object, then reads it through card_Obj.
 * The data object outlives each test, so a test sets the records it relies on first.
 */
#include "tables_env.h"

namespace {

using CT = GameData::CardType;

class CardStats : public TablesTest {
 protected:
  void setSaved(int id, int lv) { sd.sCardObj(id).lv = lv; }
};

// Card n, tier t: hp 100n+1000t (+n+t a level), atk 10n+100t (+1+t),
// def n+10t (+1), mag_def n+20t (+2), costUp 50+10t, cost 10n, cd 5+n.
TEST_F(CardStats, SoldierFollowsItsSavedLevel) {
  // Level 95 is tier 95/30 = 3 with 95-90 = 5 steps, so hp is 300+3000+5*(3+3) = 3330. The 1
  // passed below ends up in lv and leaves the stats alone.
  setSaved(3, 95);
  sd.setCardIns(3, 1);
  const CardDatObj& c = sd.card_Obj(3);
  EXPECT_EQ(c.Id, 3);
  EXPECT_EQ(c.lv, 1);  // only recorded
  EXPECT_EQ(c.ct, CT::bing);
  EXPECT_EQ(c.hp, 3300 + 5 * 6);
  EXPECT_EQ(c.atk, 330 + 5 * 4);
  EXPECT_EQ(c.wf, 33 + 5);
  EXPECT_EQ(c.mf, 63 + 10);
  EXPECT_EQ(c.upCost, 80);
  EXPECT_EQ(c.name, "卡3");
  EXPECT_TRUE(c.isMagic);
  EXPECT_EQ(c.cost, 30);
  EXPECT_EQ(c.cd, 8);
  EXPECT_EQ(c.focusNum, 1);  // from the card row
  EXPECT_EQ(c.target, "地面");
}

TEST_F(CardStats, LockedCardReadsLevelOneAndZeroLevelRecordsOne) {
  setSaved(5, 0);
  sd.setCardIns(5, 0);
  EXPECT_EQ(sd.card_Obj(5).lv, 1);
  EXPECT_EQ(sd.card_Obj(5).hp, 500 + 5);
  EXPECT_FALSE(sd.card_Obj(5).isMagic);
}

TEST_F(CardStats, KindsByIdAndSpellsWithoutBody) {
  const std::pair<int, CT> kinds[] = {{1, CT::bing}, {6, CT::bing}, {7, CT::tower}, {10, CT::tower},
                                      {11, CT::fashu}, {19, CT::fashu}};
  for (auto [id, ct] : kinds) {
    sd.setCardIns(id, 1);
    EXPECT_EQ(sd.card_Obj(id).ct, ct) << id;
  }
  // The fixture row holds hp 100*12 = 1200, so these zeros come from the card's kind, not from an
  // empty cell.
  sd.setCardIns(12, 1);
  EXPECT_EQ(sd.card_Obj(12).hp, 0);
  EXPECT_EQ(sd.card_Obj(12).atk, 0);
  EXPECT_EQ(sd.card_Obj(12).cost, 120);
}

TEST_F(CardStats, IdsOutsideTheRangeGetCardOne) {
  // Comparing addresses proves that card 1's own object is returned, so a write through a bad id
  // lands in card 1.
  EXPECT_EQ(&sd.card_Obj(0), &sd.cardObj_1);
  EXPECT_EQ(&sd.card_Obj(20), &sd.cardObj_1);
  EXPECT_EQ(&sd.sCardObj(-3), &sd.mysaveData.scardMsg1);
  EXPECT_EQ(&sd.card_Obj(19), &sd.cardObj_19);
}

TEST_F(CardStats, UnlockCount) {
  for (int id = 1; id <= 19; ++id) setSaved(id, 0);
  setSaved(1, 1);
  EXPECT_EQ(sd.getCardUnlockNum(), 1);
  setSaved(19, 200);
  EXPECT_EQ(sd.getCardUnlockNum(), 2);
}

TEST_F(CardStats, HandSwap) {
  struct Case { const char* what; std::vector<int> hand; int id1, id2; std::vector<int> want; bool saved; };
  const Case cases[] = {
      {"both in the hand", {1, 3, 5, 7}, 3, 7, {1, 7, 5, 3}, true},
      {"a new card takes the slot", {1, 3, 5}, 5, 9, {1, 3, 9}, true},
      {"a slot card not in the hand", {1, 3, 5}, 9, 3, {1, 3, 5}, false},
      {"neither in the hand", {1, 3, 5}, 8, 9, {1, 3, 5}, false},
  };
  for (const Case& c : cases) {
    sd.mysaveData.lsHandCardCfg = c.hand;
    // Clears the dirty mark so that saveDirty() below answers for this swap alone.
    sd.flushSave();
    sd.huanCfgCd(c.id1, c.id2);
    EXPECT_EQ(sd.mysaveData.lsHandCardCfg, c.want) << c.what;
    EXPECT_EQ(sd.saveDirty(), c.saved) << c.what;
  }
}

}  // namespace
