// Rounds with their own mode: the scripted player must start them in that mode
// and its plays must land (a build takes a unit from the stock and puts the
// soldiers on the field, a card leaves the row). Fails when a change to the
// bar, the row or the round table silently turns these plays into no-ops.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "auto_player.h"

namespace {

struct ModeCase {
  const char* name;
  int scene, round;
  bool basicRules;
  const char* mode;
  bool builds, cardPlays;  // which plays must have landed
};

class NewPlayerModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(NewPlayerModes, StartsInItsModeAndPlaysLand) {
  const ModeCase m = GetParam();
  autoplay::BattleCase c;
  c.scene = m.scene;
  c.round = m.round;
  c.basicRules = m.basicRules;
  c.heroes = {GameData::HeroType::Qishi, GameData::HeroType::Fashi};
  c.heroLevels = {10, 10};
  c.cards = {1, 12};
  c.maxSeconds = 60;  // the first plays are what counts here
  const auto dir =
      (std::filesystem::temp_directory_path() / ("cg-modes-" + std::to_string(::getpid()) + "-" + m.name)).string();
  const autoplay::BattleOutcome o = autoplay::playBattle(c, dir);
  ASSERT_NE(o.result, "error") << o.json();
  EXPECT_EQ(o.mode, m.mode) << o.json();
  if (m.builds) EXPECT_GT(o.builds, 0) << o.json();
  else EXPECT_EQ(o.builds, 0) << o.json();
  if (m.cardPlays) EXPECT_GT(o.cardPlays, 0) << o.json();
  else EXPECT_EQ(o.cardPlays, 0) << o.json();
  EXPECT_GT(o.kills, 0) << o.json();
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, NewPlayerModes,
    ::testing::Values(ModeCase{"defenceLine", 1, 4, false, "fangxian", true, false},
                      ModeCase{"cardRound", 1, 9, false, "kapai", false, true},
                      ModeCase{"defenceLineAsBasic", 1, 4, true, "basic", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// 2-16 opens with a rush that reaches the crystal in the first wave of five; the
// stock of 10 soldiers and 3 storms must mostly wait for the last waves (spent
// there, it held on the seeds where the whole stock went in the first wave lost).
TEST(NewPlayerModesStock, AnEarlyRushDrawsOnTheReserveOnly) {
  autoplay::BattleCase c;
  c.scene = 2;
  c.round = 16;
  c.seed = 5;
  c.heroes = {GameData::HeroType::Qishi, GameData::HeroType::Fashi, GameData::HeroType::Jujishou};
  c.heroLevels = {28, 28, 27};
  c.cards = {1, 12, 3};
  c.cardLevel = 2;
  c.buildings = {{1, 10}, {12, 3}};
  c.maxSeconds = 30;  // the rush is at the crystal by 18 s; the last waves come after 90 s
  const auto dir = (std::filesystem::temp_directory_path() / ("cg-modes-" + std::to_string(::getpid()) + "-rush")).string();
  const autoplay::BattleOutcome o = autoplay::playBattle(c, dir);
  ASSERT_NE(o.result, "error") << o.json();
  EXPECT_GT(o.builds, 0) << o.json();
  EXPECT_LE(o.builds, 5) << o.json();  // a quarter of each card, not all 13 units
}

}  // namespace
