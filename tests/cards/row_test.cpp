// Card rounds: the row of six, its timing, re-ranking and placing.
#include "card_fixture.h"
#include "cards/CardMager.h"
#include "cards/Card_Drag2.h"

using HT = GameData::HeroType;

// A slot is a fixed card object, numbered 1 to 6, while its rank is the place it holds in the row
// and changes with use. Both count from 1, so slot 3 is card_drag[2] and a card of rank 3 rests at
// posCd[2].
class RowWorld : public CardWorld {
 protected:
  CardMager& row() { return *find("Canvas/panalCard6")->get<CardMager>(); }
  Card_Drag2& slot(int which) { return *row().card_drag[size_t(which - 1)]; }
  std::vector<int> ranks() {
    std::vector<int> r;
    for (int i = 1; i <= 6; ++i) r.push_back(slot(i).rank);
    return r;
  }
  // The flag is cleared before the round loads, so whatever reads it on entry already sees false.
  void enterRow() {
    data().mysaveData.ifTeach10 = false;
    enter("1-9:kapai");
  }
};

// Round 1-4 gets just the six base cards. Round 1-9 holds that set twice, and 1-22 swaps part of
// the second set for 12, 13 and 18.
TEST(CardDecks, RoundsAddTheirOwnCards) {
  EXPECT_EQ(CardMager::deckFor(1, 9), (std::vector<int>{1, 2, 4, 11, 12, 14, 1, 2, 4, 11, 12, 14}));
  EXPECT_EQ(CardMager::deckFor(1, 22), (std::vector<int>{1, 2, 4, 11, 12, 14, 1, 2, 4, 12, 13, 18}));
  EXPECT_EQ(CardMager::deckFor(2, 12).size(), 14u);
  EXPECT_EQ(CardMager::deckFor(2, 27).back(), 10);
  EXPECT_EQ(CardMager::deckFor(1, 4), (std::vector<int>{1, 2, 4, 11, 12, 14}));
}

// Slot s is due at 1 + 5 * (s - 1) seconds, so slot 3 at 11 s and slot 6 at 26 s. The 28 s loop
// leaves two seconds to spare.
TEST_F(RowWorld, SlotsFillOneEveryFiveSeconds) {
  enterRow();
  // Zero means not ready yet, so the first time a slot reaches step 2 is kept and later passes
  // don't overwrite it.
  float readyAt[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 28 * 50; ++i) {
    clearMonsters();  // the round's monsters would end it first
    step();
    for (int s = 1; s <= 6; ++s)
      if (readyAt[s - 1] == 0 && slot(s).step == 2) readyAt[s - 1] = float(i + 2) * eng::Time::kStep;
  }
  for (int s = 1; s <= 6; ++s) {
    EXPECT_NEAR(readyAt[s - 1], 1 + 5 * (s - 1), 0.2f) << "slot " << s;
    EXPECT_NEAR(slot(s).obj().position().x, row().posCd[size_t(s - 1)].x, 1e-3);
  }
  for (int s = 1; s <= 6; ++s) EXPECT_NE(slot(s).cardID, 0);
}

TEST_F(RowWorld, SlotsInPlaceStayInsideTheirPanelApart) {
  enterRow();
  for (int i = 0; i < 28 * 50; ++i) {
    clearMonsters();
    step();
  }
  const eng::Rect panel = find("Canvas/panalCard6")->screenRect();
  // Starting at the panel's left edge lets one comparison serve both as the panel bound for slot 1
  // and as the overlap check for the others. Edges may touch.
  float lastRight = panel.x;
  for (int s = 1; s <= 6; ++s) {
    ASSERT_EQ(slot(s).step, 2) << "slot " << s;
    const eng::Rect r = slot(s).obj().screenRect();
    EXPECT_GE(r.x, lastRight) << "slot " << s << " overlaps the one before or leaves the panel";
    EXPECT_GE(r.y, panel.y) << "slot " << s;
    EXPECT_LE(r.y + r.h, panel.y + panel.h) << "slot " << s;
    lastRight = r.x + r.w;
  }
  EXPECT_LE(lastRight, panel.x + panel.w);
}

// The used card goes to rank 6, and the cards that ranked behind it move up one.
TEST_F(RowWorld, ReRankTable) {
  struct Case {
    const char* name;
    float at;  // seconds into the battle
    int used;  // rank
    std::vector<int> ranksAfter;  // by slot 1-6
    float usedWait;
  };
  // The used card waits 4 s, added to what rank 6 still had to wait. At 12 s slot 6 is due at 26
  // s, so 14 s remain and the total is 18; at 27 s nothing remains.
  const Case cases[] = {
      {"rank 6", 27, 6, {1, 2, 3, 4, 5, 6}, 4},
      {"rank 3 while rank 6 waits", 12, 3, {1, 2, 6, 3, 4, 5}, 14 + 4},
      {"rank 1, all ready", 27, 1, {6, 1, 2, 3, 4, 5}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enterRow();
    runQuiet(c.at - 0.02f);
    const int which = c.used;  // no use yet: slot = rank
    std::vector<int> waitsBefore;
    // Taken before reRankCard, which changes the steps compared below.
    for (int s = 1; s <= 6; ++s) waitsBefore.push_back(slot(s).step);
    row().Sel_rank = c.used;
    row().reRankCard(c.used);
    EXPECT_EQ(ranks(), c.ranksAfter);
    EXPECT_EQ(slot(which).step, 0);
    EXPECT_NEAR(slot(which).waitTime, c.usedWait, 0.05f);
    EXPECT_NEAR(slot(which).posEnd.x, row().posCd[5].x, 1e-3);
    for (int s = 1; s <= 6; ++s) {
      // Slots ahead of the used one keep their rank, and before any use rank equals slot, so they
      // are skipped.
      if (s == which || slot(s).rank == s) continue;
      // Moved up one rank: ready cards slide, waiting ones keep waiting.
      EXPECT_EQ(slot(s).step, waitsBefore[size_t(s - 1)] == 2 ? 1 : waitsBefore[size_t(s - 1)]) << s;
      EXPECT_NEAR(slot(s).posEnd.x, row().posCd[size_t(slot(s).rank - 1)].x, 1e-3);
    }
    // Brackets the return: still waiting 0.1 s before the wait ends, in place 0.3 s after it.
    runQuiet(c.usedWait - 0.1f);
    EXPECT_EQ(slot(which).step, 0) << "back too early";
    runQuiet(0.4f);
    EXPECT_EQ(slot(which).step, 2);
    EXPECT_NEAR(slot(which).obj().position().x, row().posCd[5].x, 1e-3);
  }
}

TEST_F(RowWorld, SoldiersOnlyStrictlyLeftOfTheLineInTheirNumbers) {
  struct Case { int card; HT kind; int soldiers; };
  const Case cases[] = {{1, HT::Bing_jian, 2}, {2, HT::Bing_qiang, 3}, {4, HT::Bing_mofa, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    enterRow();
    run(1.5f);
    // Forces the card into slot 1, which is ready after about 1 s, so the result doesn't depend on
    // what was dealt.
    slot(1).doInit(c.card);
    row().clickCard(1);
    run(0.1f);
    ASSERT_TRUE(row().ifClickCard);
    EXPECT_TRUE(row().getZhe(c.card)->activeInHierarchy());
    const float line = row().placementLine(c.card);
    ASSERT_LT(line, 12.0f);
    row().clickAfter({line, 0, 0}, c.card);  // on the line: refused, still armed
    EXPECT_TRUE(row().ifClickCard);
    EXPECT_EQ(slot(1).rank, 1);
    row().clickAfter({line - 0.01f, 0, 0}, c.card);
    EXPECT_FALSE(row().ifClickCard);
    EXPECT_EQ(slot(1).rank, 6);
    run(0.25f);
    EXPECT_EQ(countUnits(c.kind), c.soldiers);
  }
}

// Goes through pointer input instead of calling clickCard and clickAfter directly. Slot 2 taking
// rank 1 shows that the placement also re-ranked the row.
TEST_F(RowWorld, APressAndAFloorTapPlaceASoldier) {
  enterRow();
  run(1.5f);
  slot(1).doInit(1);
  press("Canvas/panalCard6/card_1");
  run(0.1f);
  tapField({-2, 0, 0});
  run(0.3f);
  EXPECT_EQ(countUnits(HT::Bing_jian), 2);
  EXPECT_EQ(slot(1).rank, 6);
  EXPECT_EQ(slot(2).rank, 1);
}

TEST_F(RowWorld, ADraggedSpellCastsWhereItIsLetGo) {
  enterRow();
  runQuiet(1.5f);
  slot(1).doInit(12);
  const eng::Vec2 from = slot(1).obj().screenRect().center();
  const eng::Vec3 to3 = eng::world().mainCamera()->worldToScreenPoint({3, 0, 0});
  const eng::Vec2 to{to3.x, to3.y};
  eng::Input& in = eng::world().input();
  in.queuePointerDown(from);
  step();
  for (int i = 1; i <= 4; ++i) {
    // Moves in quarters, one per step; the fourth lands exactly on the target.
    in.queuePointerMove(from + (to - from) * (float(i) / 4));
    step();
  }
  // This object exists only during the drag, and the release must remove it as the spell appears.
  EXPECT_NE(eng::world().find("cardMd_7"), nullptr);
  in.queuePointerUp(to);
  step();
  EXPECT_EQ(eng::world().find("cardMd_7"), nullptr);
  EXPECT_NE(eng::world().find("csk_luolei"), nullptr);
  EXPECT_EQ(slot(1).rank, 6);
}
