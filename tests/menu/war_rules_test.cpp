// The pre-battle panel's rules: slots and circle locks by round, difficulty
// locks, the start button's decision and look.
#include <gtest/gtest.h>

#include "data/SaveData.h"
#include "menu/war_rules.h"

using HT = GameData::HeroType;
using RM = GameData::RoundMod;
using menu::StartAct;

// A card round hides all hero slots but still fills the loadout. Chapter 1's first attempt at
// round 1 ignores the saved hand and shows the knight alone. Otherwise the number of unlocked
// heroes limits the slots, and a slot beyond it holds Nobody.
TEST(WarRules, SlotsAndCircleLocksByRound) {
  const std::vector<HT> hand3 = {HT::Fashi, HT::Qishi, HT::Cike};
  struct Row {
    const char* what;
    int scene, round;
    RM mode;
    size_t unlocked;
    // Separates a first attempt from a replay: at 1-1, 0 gives the fixed knight loadout and 5
    // gives the saved hand.
    int cleared;
    std::array<HT, 3> loadout;
    std::array<bool, 3> shown;
    // True means closed, with circle 1 at index 0. The last two are closed in chapter 1 below
    // round 11, but open in chapter 2's round 3. Circle 2 is closed when only one hero slot is
    // available, and also in the challenge row.
    std::array<bool, 4> zhen;
  } rows[] = {
      {"1-1 first time", 1, 1, RM::basic, 3, 0, {HT::Qishi, HT::Fashi, HT::Nobody}, {true, false, false},
       {false, true, true, true}},
      {"1-1 replay", 1, 1, RM::basic, 3, 5, {HT::Fashi, HT::Qishi, HT::Cike}, {true, true, true},
       {false, false, true, true}},
      {"1-10", 1, 10, RM::basic, 3, 12, {HT::Fashi, HT::Qishi, HT::Cike}, {true, true, true},
       {false, false, true, true}},
      {"1-11", 1, 11, RM::basic, 3, 12, {HT::Fashi, HT::Qishi, HT::Cike}, {true, true, true},
       {false, false, false, false}},
      {"card round 1-9", 1, 9, RM::kapai, 3, 12, {HT::Fashi, HT::Qishi, HT::Cike}, {false, false, false},
       {false, false, true, true}},
      {"scene 2, two heroes", 2, 3, RM::basic, 2, 30, {HT::Fashi, HT::Qishi, HT::Nobody}, {true, true, false},
       {false, false, false, false}},
      {"challenge, two heroes", 9, 2, RM::fangxian, 2, 12, {HT::Fashi, HT::Qishi, HT::Nobody},
       {true, true, false}, {false, true, false, false}},
      {"one hero", 1, 3, RM::basic, 1, 2, {HT::Fashi, HT::Nobody, HT::Nobody}, {true, false, false},
       {false, true, true, true}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const menu::SlotSetup s = menu::slotSetup(r.scene, r.round, r.mode, hand3, r.unlocked, r.cleared);
    EXPECT_EQ(s.loadout, r.loadout);
    EXPECT_EQ(s.shown, r.shown);
    // A slot is either shown or locked, never both and never neither.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(s.locked[i], !r.shown[i]) << i;
    EXPECT_EQ(s.lockZhen, r.zhen);
  }
}

// True means locked. In a chapter, a difficulty opens once its state is at least 1, but not while
// nothing is cleared. A completed chapter opens hard even with state 0, yet hell still waits for
// its own state.
TEST(WarRules, DifficultyLocks) {
  struct Row {
    const char* what;
    int scene, round;
    bool complete;
    int cleared, hardState, hellState, tzDegree;
    bool hard, hell;
  } rows[] = {
      {"never cleared", 1, 1, false, 0, 1, 1, 0, true, true},
      {"hard open", 1, 3, false, 5, 1, 0, 0, false, true},
      {"both open", 1, 3, false, 5, 2, 1, 0, false, false},
      {"chapter complete", 1, 3, true, 25, 0, 0, 0, false, true},
      {"scene 2 with nothing cleared", 2, 3, false, 0, 1, 1, 0, true, true},
      {"challenge not won", 9, 2, false, 0, 0, 0, 0, true, true},
      {"challenge won on normal", 9, 2, false, 0, 0, 0, 1, false, true},
      {"challenge won on hard", 9, 2, false, 0, 0, 0, 2, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // A new save for each row, so no lock state carries over.
    SaveData s;
    std::vector<int> lv2(35, 0), lv3(35, 0);
    // Rounds count from 1 and the lists from 0, so round 3 is index 2.
    lv2[size_t(r.round - 1)] = r.hardState;
    lv3[size_t(r.round - 1)] = r.hellState;
    if (r.scene == 1) {
      s.ifPassCom_1 = r.complete, s.unlock_sc1_lv1 = r.cleared, s.unlock_sc1_lv2 = lv2, s.unlock_sc1_lv3 = lv3;
    } else {
      // The challenge rows pass here too, but their chapter fields are all zero or false. Their
      // locks follow the degree won: 1 opens hard, 2 opens hell as well.
      s.ifPassCom_2 = r.complete, s.unlock_sc2_lv1 = r.cleared, s.unlock_sc2_lv2 = lv2, s.unlock_sc2_lv3 = lv3;
    }
    s.degreeTz2 = r.tzDegree;
    const menu::DegreeLocks d = menu::degreeLocks(s, r.scene, r.round);
    EXPECT_EQ(d.hard, r.hard);
    EXPECT_EQ(d.hell, r.hell);
  }
}

// Sweeping is decided first, and there a challenge in state 4 does nothing. A card round then
// starts whatever the hand holds. Other rounds need as many heroes in the hand as there are usable
// slots: two heroes suffice for two slots, but give the hint when three are unlocked.
TEST(WarRules, StartButtonDecision) {
  const std::vector<HT> full = {HT::Qishi, HT::Fashi, HT::Cike}, two = {HT::Qishi, HT::Fashi, HT::Nobody},
                        none = {HT::Nobody, HT::Nobody, HT::Nobody};
  struct Row {
    const char* what;
    bool sweep;
    int scene, state;
    size_t unlocked;
    // Points at one of the vectors above, which outlive the rows.
    const std::vector<HT>* hand;
    bool card;
    StartAct want;
  } rows[] = {
      {"sweep", true, 1, 0, 3, &full, false, StartAct::Sweep},
      {"challenge sweep in state 3", true, 9, 3, 3, &full, false, StartAct::Sweep},
      {"challenge done", true, 9, 4, 3, &full, false, StartAct::Nothing},
      {"full hand", false, 1, 0, 3, &full, false, StartAct::Battle},
      {"two heroes, two slots", false, 1, 0, 2, &two, false, StartAct::Battle},
      {"three heroes, two slots", false, 1, 0, 3, &two, false, StartAct::HeroHint},
      {"card round starts anyway", false, 1, 0, 3, &two, true, StartAct::CardBattle},
      {"one hero, empty slot: hint", false, 1, 0, 1, &none, false, StartAct::HeroHint},
      {"one hero", false, 1, 0, 1, &full, false, StartAct::Battle},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(menu::startDecision(r.sweep, r.scene, r.state, r.unlocked, *r.hand, r.card), r.want);
  }
}

// Chapter rounds sweep on a replay with at least one ticket. Challenges ignore tickets and go by
// state, so state 3 sweeps with none. State 4 keeps sweep true, which leads startDecision to
// Nothing instead of a battle.
TEST(WarRules, StartButtonLook) {
  struct Row {
    int scene;
    bool ifNew;
    int state, tickets;
    // False only in the row for a challenge in state 1, where the other two results are the plain
    // start look.
    bool sweep, changed;
    std::string label;
  } rows[] = {
      {1, true, 0, 5, false, true, "开 始"},  {1, false, 0, 5, true, true, "扫 荡"},
      {2, false, 0, 0, false, true, "开 始"}, {9, true, 3, 0, false, true, "开 始"},
      {9, false, 3, 0, true, true, "扫 荡"},  {9, false, 4, 0, true, true, "已完成"},
      {9, false, 1, 0, false, false, "开 始"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.scene << " " << r.ifNew << " " << r.state);
    const menu::StartLook l = menu::startLook(r.scene, r.ifNew, r.state, r.tickets);
    EXPECT_EQ(l.sweep, r.sweep);
    EXPECT_EQ(l.changed, r.changed);
    EXPECT_EQ(l.label, r.label);
  }
}

// Only the first slot past the hand has a price, 100 for each slot before it: slot 3 after two
// cards costs 200, slot 8 after seven costs 700. At least as many cards must be unlocked as the
// hand holds, and equal is enough. A price of 0 means there is nothing to offer.
TEST(WarRules, CardSlotDialogPrice) {
  struct Row { int slot; size_t hand; int unlocked; int price; } rows[] = {
      {3, 2, 2, 200}, {4, 3, 5, 300}, {5, 4, 4, 400}, {6, 5, 9, 500}, {7, 6, 6, 600}, {8, 7, 19, 700},
      {2, 1, 1, 0},   // slot 2 opens with the second card, never sold
      {9, 8, 19, 0},  // no ninth slot
      {4, 2, 5, 0},   // not the first slot past the hand
      {3, 3, 3, 0},   // already open
      {4, 3, 2, 0},   // fewer cards unlocked than the hand holds
  };
  for (const Row& r : rows)
    EXPECT_EQ(menu::cardSlotPrice(r.slot, r.hand, r.unlocked), r.price)
        << "slot " << r.slot << ", hand " << r.hand << ", unlocked " << r.unlocked;
}
