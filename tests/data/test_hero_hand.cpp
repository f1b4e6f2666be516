// The saved hero hand: three entries after load, and the one way a hero
// joins an empty slot.
#include <gtest/gtest.h>

#include "data/hero_hand.h"
#include "data_fixture.h"
#include "platform/files.h"

using HT = GameData::HeroType;

TEST(HeroHand, NormaliseTable) {
  // Cike is left out, which is what makes the "locked kind" case lose that hero.
  const std::vector<HT> unlocked = {HT::Qishi, HT::Fashi, HT::Jujishou};
  struct Case {
    const char* what;
    std::vector<HT> in, want;
    // Number of messages normaliseHand returns: none for a sound hand, one for each of the faulty
    // hands here.
    size_t notes;
  } cases[] = {
      {"sound", {HT::Qishi, HT::Fashi, HT::Nobody}, {HT::Qishi, HT::Fashi, HT::Nobody}, 0},
      {"empty", {}, {HT::Nobody, HT::Nobody, HT::Nobody}, 1},
      {"short", {HT::Fashi}, {HT::Fashi, HT::Nobody, HT::Nobody}, 1},
      {"long", {HT::Qishi, HT::Fashi, HT::Jujishou, HT::Qishi}, {HT::Qishi, HT::Fashi, HT::Jujishou}, 1},
      {"duplicate", {HT::Fashi, HT::Fashi, HT::Qishi}, {HT::Fashi, HT::Nobody, HT::Qishi}, 1},
      {"locked kind", {HT::Qishi, HT::Cike, HT::Fashi}, {HT::Qishi, HT::Nobody, HT::Fashi}, 1},
      {"not a hero", {HT::Bing_jian, HT::Qishi, HT::Nobody}, {HT::Nobody, HT::Qishi, HT::Nobody}, 1},
  };
  for (auto& c : cases) {
    // Works on a copy because normaliseHand changes the hand in place. Bad entries become Nobody
    // where they stand and later ones don't move up: Fashi, Fashi, Qishi gives Fashi, Nobody,
    // Qishi.
    auto h = c.in;
    const auto notes = hand::normaliseHand(h, unlocked);
    EXPECT_EQ(h, c.want) << c.what;
    EXPECT_EQ(notes.size(), c.notes) << c.what;
  }
}

TEST(HeroHand, FillsOnlyTheFirstEmptySlot) {
  std::vector<HT> h = {HT::Qishi, HT::Nobody, HT::Nobody};
  EXPECT_TRUE(hand::fillFirstEmpty(h, HT::Fashi));
  EXPECT_EQ(h, (std::vector<HT>{HT::Qishi, HT::Fashi, HT::Nobody}));
  // The third slot is still empty, so the refusal comes from the duplicate and not from a lack of
  // room.
  EXPECT_FALSE(hand::fillFirstEmpty(h, HT::Fashi));  // already in the hand
  EXPECT_FALSE(hand::fillFirstEmpty(h, HT::Nobody));
  EXPECT_TRUE(hand::fillFirstEmpty(h, HT::Cike));
  EXPECT_FALSE(hand::fillFirstEmpty(h, HT::Guiwu));  // full
  EXPECT_EQ(h, (std::vector<HT>{HT::Qishi, HT::Fashi, HT::Cike}));
}

using HeroHandLoad = FreshDataDir;

TEST_F(HeroHandLoad, ABadSavedHandIsThreeEntriesAfterLoad) {
  // Traced through: 10,10,1,1,8 is cut to 10,10,1, then the repeated 10 becomes Nobody, leaving
  // Fashi, Nobody, Qishi.
  plat::atomicWriteFile(savePath(), R"({"lsUnlockHero":[1,10],"lsHandHeroCfg":[10,10,1,1,8]})");
  SingtonData& sd = SingtonData::getInstance();
  EXPECT_EQ(sd.mysaveData.lsHandHeroCfg, (std::vector<HT>{HT::Fashi, HT::Nobody, HT::Qishi}));
}
