// A new player's first rounds: the scripted player must win them with what a
// first sitting gives. Fails when a table or battle change makes them unwinnable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "auto_player.h"
#include "data/ExcelData.h"
#include "data/GameData.h"
#include "data/TextSplit.h"
#include "data/row_ids.h"

namespace {

using HT = GameData::HeroType;

// A chapter-1 battle with the given team and hand at card level 1.
autoplay::BattleCase chapterOne(int round, unsigned seed, std::vector<HT> heroes, std::vector<int> levels,
                                std::vector<int> cards, float seconds) {
  autoplay::BattleCase c;
  c.scene = 1;
  c.round = round;
  c.seed = seed;
  c.heroes = std::move(heroes);
  c.heroLevels = std::move(levels);
  c.cards = std::move(cards);
  c.maxSeconds = seconds;
  return c;
}

autoplay::BattleOutcome play(const autoplay::BattleCase& c, const std::string& tag) {
  const auto dir = std::filesystem::temp_directory_path() / ("cg-newplayer-" + tag + "-" + std::to_string(::getpid()));
  return autoplay::playBattle(c, dir.string());
}

// 1-1 is the tutorial battle of a fresh save: the knight alone at level 1.
TEST(NewPlayer, WinsTheTutorialBattleWithTheFirstRunKnight) {
  for (unsigned seed = 1; seed <= 3; ++seed) {
    autoplay::BattleCase c;
    c.scene = 1;
    c.round = 1;
    c.seed = seed;
    c.freshSave = true;  // the first-run save as it is
    const autoplay::BattleOutcome o = play(c, "tutorial");
    EXPECT_EQ(o.result, "victory") << "seed " << seed << ": " << o.json();
    EXPECT_EQ(o.stalls, 0) << o.json();
    if (o.result == "victory") {
      EXPECT_GT(o.livesLeft, 0) << o.json();
    }
  }
}

// The next rounds of a first sitting, at the levels its model reaches
// (tools/balance.py --sitting): won on most seeds, and where the levels decide
// it, lost on most a quarter of the levels lower. 1-4 is the first defence
// line, with the card tutorial's 9 soldiers and 2 storms.
struct SittingRound {
  int round;
  std::vector<int> levels;
  std::vector<int> quarter;  // empty: levels 5 to 8 hardly change the round (1-2, 1-3)
  std::vector<int> cards;
};
void PrintTo(const SittingRound& p, std::ostream* os) { *os << "1-" << p.round; }

class NewPlayerSitting : public ::testing::TestWithParam<SittingRound> {};

TEST_P(NewPlayerSitting, WinsAtItsLevelsAndLosesAQuarterLower) {
  const SittingRound& p = GetParam();
  constexpr unsigned kFirst = 301, kSeeds = 6;  // seeds no fit has seen
  int wins = 0, lowerWins = 0;
  for (unsigned seed = kFirst; seed < kFirst + kSeeds; ++seed) {
    const autoplay::BattleOutcome o =
        play(chapterOne(p.round, seed, {HT::Qishi, HT::Fashi}, p.levels, p.cards, 1800), "sitting");
    ASSERT_NE(o.result, "error") << o.json();
    EXPECT_EQ(o.stalls, 0) << o.json();
    wins += o.result == "victory";
    if (p.quarter.empty()) continue;
    const autoplay::BattleOutcome q =
        play(chapterOne(p.round, seed, {HT::Qishi, HT::Fashi}, p.quarter, p.cards, 1800), "quarter");
    lowerWins += q.result == "victory";
  }
  EXPECT_GE(wins, 5) << "1-" << p.round << " won on " << wins << " of " << kSeeds << " seeds";
  EXPECT_LE(lowerWins, 3) << "1-" << p.round << " a quarter lower won on " << lowerWins << " of " << kSeeds;
}

INSTANTIATE_TEST_SUITE_P(FirstSitting, NewPlayerSitting,
                         ::testing::Values(SittingRound{2, {7, 6}, {}, {1}}, SittingRound{3, {8, 8}, {}, {1}},
                                           SittingRound{4, {9, 9}, {6, 6}, {1, 12}}),
                         [](const auto& info) { return "round1_" + std::to_string(info.param.round); });

// The hand cards a player owns are played: the hand comes from the case, and a
// placement counts only once its gold (or the free first soldier) is spent.
TEST(NewPlayerHarness, PlacesTheHandCardsItOwns) {
  autoplay::BattleCase c;
  c.scene = 1;
  c.round = 5;
  c.heroes = {GameData::HeroType::Qishi, GameData::HeroType::Fashi};
  c.heroLevels = {10, 10};
  c.cards = {1, 3};
  const auto dir = (std::filesystem::temp_directory_path() / ("cg-newplayer-cards-" + std::to_string(::getpid()))).string();
  autoplay::BattleOutcome o = autoplay::playBattle(c, dir);
  EXPECT_NE(o.result, "error") << o.json();
  EXPECT_GT(o.cards, 0) << o.json();
  EXPECT_EQ(o.stalls, 0) << o.json();
}

// Burrowers that surface at the crystal bite a life each; in 1-25 (seed 196)
// a wave-1 group heads for it in the first minute. A hero sent into their way
// takes the bites instead, and the crystal keeps its lives.
TEST(NewPlayerHarness, MeetsBurrowersBeforeTheCrystal) {
  // 60 s: past the first group's surfacing.
  const autoplay::BattleOutcome o =
      play(chapterOne(25, 196, {HT::Qishi, HT::Fashi, HT::Jujishou}, {33, 31, 31}, {1, 12, 3}, 60), "burrow");
  EXPECT_GT(o.guards, 0) << o.json();
  EXPECT_GE(o.livesLeft, 5) << o.json();  // all it started with (an upgrade may add some)
}

// Every life the crystal loses is put down to the kind that struck: in 1-14
// (seed 5) heroes far below the model's levels lose lives in the first 90 s,
// with no upgrade on the way, to two kinds of the round's waves.
TEST(NewPlayerHarness, CountsWhoTookTheCrystalsLives) {
  const autoplay::BattleOutcome o =
      play(chapterOne(14, 5, {HT::Qishi, HT::Fashi}, {8, 8}, {1, 12, 3}, 90), "lives");
  ASSERT_EQ(o.upgrades, 0) << o.json();  // no lives added on the way
  ConfigTable waves;
  ExcelData::LoadExcelFormCSV("roundCfg", waves);
  std::set<int> waveKinds;  // the monsters the round's waves bring
  for (int w = 1; w <= o.allWave; ++w) {
    const std::string& kinds = waves.cell(GameData::zd_rd_guaiTypes, std::to_string(rowid::wave(1, 14, w)));
    for (std::string_view id : splitKeep(kinds, '\\')) waveKinds.insert(std::stoi(std::string(id)));
  }
  int lost = 0;
  for (auto [id, n] : o.livesTakenBy) {
    lost += n;
    EXPECT_TRUE(waveKinds.count(id)) << id << " is not in 1-14's waves: " << o.json();
  }
  EXPECT_EQ(lost, o.maxLives - o.livesLeft) << o.json();
  EXPECT_GE(o.livesTakenBy.size(), 2u) << o.json();
  EXPECT_NE(o.json().find("\"livesTakenBy\":{\""), std::string::npos) << o.json();
}

// Slow endings are not stalls: the last idle burrower worn down by the turrets
// while a fire witch heals it (2-18), the wind boss walking to the crystal
// after the heroes fell (2-35); and a knight whose main skill carried him
// away is sent back to the burrowers standing off at the edge (2-5 hard); a
// laser reaper striking the last hero from hiding until one of them falls (2-4).
struct SlowCase {
  int round, degree;
  unsigned seed;
  std::vector<int> levels;
  int cardLevel;
};

TEST(NewPlayerHarness, SlowEndingsAreNotStalls) {
  const SlowCase cases[] = {{18, 1, 6, {29, 29, 29}, 2}, {35, 1, 4, {36, 35, 35}, 3}, {5, 2, 10, {23, 23, 23}, 1},
                            {4, 1, 9, {23, 23, 22}, 1}};
  const auto dir = (std::filesystem::temp_directory_path() / ("cg-newplayer-slow-" + std::to_string(::getpid()))).string();
  for (const SlowCase& k : cases) {
    autoplay::BattleCase c;
    c.scene = 2;
    c.round = k.round;
    c.degree = k.degree;
    c.seed = k.seed;
    c.heroes = {HT::Qishi, HT::Fashi, HT::Jujishou};
    c.heroLevels = k.levels;
    c.cards = {1, 12, 3};
    c.cardLevel = k.cardLevel;
    autoplay::BattleOutcome o = autoplay::playBattle(c, dir);
    EXPECT_TRUE(o.result == "victory" || o.result == "defeat") << "2-" << k.round << ":" << k.degree << " seed " << k.seed
                                                               << ": " << o.json();
    EXPECT_EQ(o.stalls, 0) << o.json();
  }
}

// The player's own checks: a round the tables lack is an error, not a result.
TEST(NewPlayerHarness, UnknownRoundIsAnError) {
  autoplay::BattleCase c;
  c.scene = 1;
  c.round = 99;
  const auto dir = (std::filesystem::temp_directory_path() / ("cg-newplayer-bad-" + std::to_string(::getpid()))).string();
  autoplay::BattleOutcome o = autoplay::playBattle(c, dir);
  EXPECT_EQ(o.result, "error");
  EXPECT_NE(o.error.find("no round 1-99"), std::string::npos) << o.error;
}

}  // namespace
