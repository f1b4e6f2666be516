// The normal-round hand: dealing, refilling, raising and placing.
#include "card_fixture.h"
#include "cards/CardData.h"
#include "data/CommonSet.h"
#include "engine/ui.h"

using HT = GameData::HeroType;

// Deals hands in normal rounds, uses cards by press, tap or drag, and checks the slots, the pile,
// the gold and the units that result. deal() comes first, since it enters the battle and seeds the
// random numbers before dealing. Three slots, CardID_1 to CardID_3, show the start of nowCardList,
// and chouList is the pile that refills them. A press arms the hand if the card can be paid for,
// and a tap on the field then pays, places the card and disarms it.
TEST_F(CardWorld, DealsByRoundAndConfiguredCount) {
  struct Case {
    const char* battle;
    std::vector<int> cfg;
    std::vector<int> pile;     // sorted
    std::vector<int> opening;  // sorted
  };
  // Round 1-1 ignores the configured cards, and fewer than two configured cards also fall back to
  // three of card 1. Two cards are dealt twice each, and round 1-3 adds a card 1 where round 2-3
  // does not. The last row leaves its pile empty because hands of six or more are checked by a
  // rule of their own.
  const Case cases[] = {
      {"1-1", {12, 13, 14}, {1, 1, 1}, {1, 1, 1}},
      {"1-3", {}, {1, 1, 1}, {1, 1, 1}},
      {"1-3", {12}, {1, 1, 1}, {1, 1, 1}},
      {"1-3", {2, 12}, {2, 12}, {1, 2, 2, 12, 12}},
      {"2-3", {2, 12}, {2, 12}, {2, 2, 12, 12}},
      {"1-3", {1, 2, 11, 12}, {1, 2, 11, 12}, {1, 2, 11, 12}},
      {"1-3", {1, 2, 3, 11, 12, 13, 14}, {}, {1, 2, 3, 11, 12, 13, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.battle) + " n=" + std::to_string(c.cfg.size()));
    deal(c.battle, c.cfg);
    UIManager& u = ui();
    EXPECT_EQ(sorted(u.nowCardList), c.opening);
    const std::vector<int> slots = {u.CardID_1, u.CardID_2, u.CardID_3};
    EXPECT_EQ(slots, std::vector<int>(u.nowCardList.begin(), u.nowCardList.begin() + 3));
    // From six cards on, a card is either in a slot or in the pile. With seven configured, three
    // are dealt and four remain.
    if (c.cfg.size() >= 6) {
      // The three dealt cards wait outside the pile until used.
      std::vector<int> all = u.chouList;
      all.insert(all.end(), slots.begin(), slots.end());
      EXPECT_EQ(sorted(all), sorted(c.cfg));
      EXPECT_EQ(u.chouList.size(), c.cfg.size() - 3);
    } else {
      EXPECT_EQ(sorted(u.chouList), c.pile);
    }
    // The slots show what they hold.
    EXPECT_EQ(find("Canvas/panalCard3/card2")->get<CardData>()->id, u.CardID_2);
    EXPECT_EQ(find("Canvas/panalCard3/card1")->get<eng::Image>()->sprite, CommonSet::getCardLogo(u.CardID_1));
    // The same seed deals the same hand.
    const std::vector<int> first = u.nowCardList;
    // 7 is the default seed of deal(), so this repeats the draw made above.
    plat::seedRandom(7);
    u.initBingCards();
    EXPECT_EQ(u.nowCardList, first);
  }
}

// With seven cards, four are in the pile and three in the slots. Each use swaps the used card for
// one from the pile, so after each of the 30 uses both together must still be exactly the
// configured seven, none lost or doubled.
TEST_F(CardWorld, RefillKeepsThePileAndTheCardsInPlay) {
  const std::vector<int> cfg = {1, 2, 3, 11, 12, 13, 14};
  deal("1-3", cfg);
  UIManager& u = ui();
  const size_t pile = u.chouList.size();
  for (int i = 0; i < 30; ++i) {
    // handleSelAfter is called without a press here, so the slot being used has to be set by hand.
    u.Sel_rank = 1 + i % 3;
    const int used = u.Sel_rank == 1 ? u.CardID_1 : u.Sel_rank == 2 ? u.CardID_2 : u.CardID_3;
    u.handleSelAfter(used);
    ASSERT_EQ(u.chouList.size(), pile);
    std::vector<int> inPlay = u.chouList;
    inPlay.insert(inPlay.end(), {u.CardID_1, u.CardID_2, u.CardID_3});
    ASSERT_EQ(sorted(inPlay), sorted(cfg)) << "after use " << i;
  }
  // The used slot's overlay runs; the others are cleared.
  EXPECT_GT(u.overlayFill(3 + u.Sel_rank), 0.9f);
  // The last use is i = 29, which is slot 1 + 29 % 3 = 3. Overlay 6 is therefore the running one,
  // and 4 and 5 must read 0.
  for (int s = 1; s <= 3; ++s)
    if (s != u.Sel_rank) {
      EXPECT_EQ(u.overlayFill(3 + s), 0);
    }
}

TEST_F(CardWorld, SpearCardBringsThreeSoldiersAfterAFifthOfASecond) {
  deal("1-3", {2, 2, 2});
  // While this flag is set a soldier can be placed for free, so it is cleared to have the price
  // charged.
  data().mysaveData.ifFst_zhao = false;
  data().zhaoGold = 500;
  const int price = cards::priceOf(2);
  press("Canvas/panalCard3/card1");
  EXPECT_TRUE(ui().ifClickCard);  // slot 1 arms at once
  EXPECT_FALSE(data().canHeroMove);
  tapField({3, 0, 0});
  // The price is taken at the tap, while the soldiers arrive only after the delay.
  EXPECT_EQ(gold(), 500 - price);
  EXPECT_EQ(countUnits(HT::Bing_qiang), 0);
  run(0.2f);
  EXPECT_EQ(countUnits(HT::Bing_qiang), 3);
  EXPECT_FALSE(ui().ifClickCard);
  EXPECT_TRUE(data().canHeroMove);
  // Another tap on the field places nothing: the hand is disarmed.
  tapField({4, 1, 0});
  run(0.3f);
  EXPECT_EQ(countUnits(HT::Bing_qiang), 3);
  EXPECT_EQ(gold(), 500 - price);
}

TEST_F(CardWorld, ASecondTowerCardReplacesTheFirst) {
  deal("1-3", {7, 8, 9});
  data().zhaoGold = 5000;
  ui().CardID_1 = 7;
  press("Canvas/panalCard3/card1");
  tapField({2, 1, 0});
  eng::Ref<eng::SceneObject> first = ui().cardTa;
  ASSERT_TRUE(first);
  EXPECT_FALSE(ui().taZuo->activeInHierarchy());
  const Vector3 seat = ui().taZuo->position();
  EXPECT_NEAR(first->position().x, seat.x, 1e-4);
  // Using the first card refilled the slot, so the second tower card is put there by hand.
  ui().CardID_1 = 9;
  run(0.2f);
  press("Canvas/panalCard3/card1");
  tapField({5, -1, 0});
  step();
  // The reference turns false once the old tower is gone: only one card tower stands at a time.
  EXPECT_FALSE(first);  // destroyed
  ASSERT_TRUE(ui().cardTa);
  EXPECT_EQ(ui().cardTa->name, "mota");
}

// Slot 2 arms after a delay, and the failed press on slot 3 falls inside it. That failure must
// also cancel the arming still pending; otherwise the hand would be armed 0.1 s later with no gold
// to pay.
TEST_F(CardWorld, AFailedRaiseLeavesNothingArmed) {
  deal("1-3", {12, 12, 12});
  data().zhaoGold = cards::priceOf(12);
  ui().CardID_3 = 12;
  ui().CardID_2 = 12;
  press("Canvas/panalCard3/card2");  // affordable: arms 0.1 s later
  data().zhaoGold = 0;
  press("Canvas/panalCard3/card3");  // not affordable, within the arming delay
  run(0.3f);
  EXPECT_FALSE(ui().ifClickCard);
  EXPECT_EQ(ui().Sel_rank, 0);
  tapField({3, 0, 0});
  run(0.2f);
  EXPECT_EQ(gold(), 0);
  EXPECT_TRUE(data().canHeroMove);
}

TEST_F(CardWorld, GoldNeverGoesBelowZero) {
  // Gold is set twice, before the press and before the tap, because it can be spent in between.
  // `raised` tells whether the press arms the hand and `placed` whether the tap puts the card
  // down.
  struct Case {
    const char* name;
    int slot1;
    bool freeFirst;
    int goldAtRaise, goldAtPlace;
    bool raised, placed;
    int goldAfter;  // -1: the gold at placement less the price
  };
  deal("1-3", {1, 1, 1});  // the card table is read with the battle
  const int p1 = cards::priceOf(1), p12 = cards::priceOf(12);
  // The last case places with 3 gold and must be short of the price, which holds only if a soldier
  // costs more than 3.
  ASSERT_GT(p1, 3);
  const Case cases[] = {
      {"free first soldier", 1, true, 0, 0, true, true, 0},
      {"free first is no spell", 12, true, 0, 0, false, false, 0},
      {"paid soldier", 1, false, p1, p1, true, true, -1},
      {"gold spent since the raise", 12, false, p12, p12 - 1, true, false, p12 - 1},
      {"soldier, gold spent since the raise", 1, false, p1, 3, true, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    deal("1-3", {c.slot1, c.slot1, c.slot1});
    // Sets the slot itself, so the case does not depend on what the deal put there.
    ui().CardID_1 = c.slot1;
    data().mysaveData.ifFst_zhao = c.freeFirst;
    data().zhaoGold = c.goldAtRaise;
    press("Canvas/panalCard3/card1");
    EXPECT_EQ(ui().ifClickCard, c.raised);
    data().zhaoGold = c.goldAtPlace;
    tapField({3, 0, 0});
    run(0.3f);
    const int soldiers = countUnits(HT::Bing_jian);
    // For the paid soldier this is p1 - p1 = 0. In the cases where the gold was spent, nothing is
    // placed and the amount stays as it was, such as 3.
    EXPECT_EQ(gold(), c.goldAfter < 0 ? c.goldAtPlace - cards::priceOf(c.slot1) : c.goldAfter);
    EXPECT_GE(gold(), 0);
    // Card 12 brings no soldier, so its cases are judged by the gold alone.
    if (c.slot1 == 1) {
      EXPECT_EQ(soldiers, c.placed ? 1 : 0);
    }
    if (c.freeFirst && c.placed) {
      EXPECT_FALSE(data().mysaveData.ifFst_zhao);
    }
    // Holds in each case: a tap that cannot be paid for disarms the hand as well.
    EXPECT_FALSE(ui().ifClickCard);
  }
}

TEST_F(CardWorld, ACooldownOfZeroStopsItsOverlay) {
  deal("1-3", {1, 2, 3});
  UIManager& u = ui();
  u.startTimer(5, 1);
  EXPECT_TRUE(u.cb_p2_fu->activeInHierarchy());
  // With time stopped the running overlay cannot run out by itself, so only the zero-length timer
  // can have cleared it.
  eng::world().setTimeScale(0);
  u.startTimer(5, 0);
  step(3);
  EXPECT_FALSE(u.cb_p2_fu->activeInHierarchy());
  EXPECT_EQ(u.overlayFill(5), 0);
  eng::world().setTimeScale(1);
  u.startTimer(2, 1);  // a hero skill button's overlay
  run(0.5f);
  // Half of a one-second cooldown has passed, so half the overlay is left. After 1.1 s the
  // overlay's parent is hidden.
  EXPECT_NEAR(u.overlayFill(2), 0.5f, 0.05f);
  run(0.6f);
  EXPECT_FALSE(u.skBtn_per_2->parent()->activeInHierarchy());
}

TEST_F(CardWorld, DraggingACardPlacesWhereItIsLetGo) {
  struct Case { const char* name; Vector3 to; bool placed; };
  const Case cases[] = {{"onto the field", {3, 0, 0}, true}, {"off the field", {3, 6.5f, 0}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    deal("1-3", {12, 12, 12});
    data().zhaoGold = 500;
    const eng::Vec2 from = find("Canvas/panalCard3/card1")->screenRect().center();
    const eng::Vec3 to3 = eng::world().mainCamera()->worldToScreenPoint(c.to);
    const eng::Vec2 to{to3.x, to3.y};
    eng::Input& in = eng::world().input();
    in.queuePointerDown(from);
    step();
    for (int i = 1; i <= 5; ++i) {
      in.queuePointerMove(from + (to - from) * (float(i) / 5));
      step();
    }
    EXPECT_NE(eng::world().find("cardMd_7"), nullptr);  // the preview follows the pointer
    in.queuePointerUp(to);
    step(2);
    EXPECT_EQ(eng::world().find("cardMd_7"), nullptr);
    EXPECT_EQ(gold(), c.placed ? 500 - cards::priceOf(12) : 500);
    // Letting go off the field costs nothing and keeps the card armed, so the player can try
    // again. The preview is removed either way.
    EXPECT_EQ(ui().ifClickCard, !c.placed);
    EXPECT_EQ(eng::world().find("csk_luolei") != nullptr, c.placed);
  }
}
