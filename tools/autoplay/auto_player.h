#pragma once
// A scripted player for one battle: it reads the battle between actions and
// taps what a competent player would (summons, turrets, the crystal upgrade,
// main skills on groups, the early next-wave call, moving the lead hero
// to monsters that stand off), checks that every tap took
// effect, and ends the battle on a result, a stall or the time limit.
#include <map>
#include <string>
#include <vector>

#include "data/GameData.h"

namespace autoplay {

// A card of a defence-line loadout and its units in stock.
struct BuildStock {
  int id = 0;
  int units = 0;
};

// One battle to play: the round, the loadout and the levels the player has.
struct BattleCase {
  int scene = 1, round = 1;
  int degree = 1;  // 1, 2, 3
  unsigned seed = 1;
  std::vector<GameData::HeroType> heroes{GameData::HeroType::Qishi};
  int heroLevel = 1;   // 0 keeps the first-run levels of a fresh save
  std::vector<int> heroLevels;  // per hero of `heroes` when set (overrides heroLevel)
  int skillLevel = 1;  // 0 keeps the first-run skill levels
  std::vector<int> cards;  // the hand card ids; empty keeps the save's hand
  int cardLevel = 1;
  bool freshSave = false;  // play on a fresh save as it is (first-run loadout and levels)
  bool basicRules = false;  // play the round with the basic rules instead of its own mode
  std::vector<BuildStock> buildings;  // a defence-line loadout; empty: what a player has by then
  float maxSeconds = 1800;  // game time before the battle is called a stall (the longest wins take about 15 min)
};

struct BattleOutcome {
  std::string result = "none";  // victory, defeat, stall, error
  std::string mode = "basic";    // the rules the round was played with
  std::string error;
  int livesLeft = 0, maxLives = 0;
  int waveReached = 0, allWave = 0;
  float seconds = 0;
  int stalls = 0;
  int kills = 0;
  // Actions asked and those seen to take effect.
  int summons = 0, turrets = 0, upgrades = 0, skills = 0, calls = 0, moves = 0, prompts = 0, offers = 0, cards = 0, refused = 0;
  int refusedMoves = 0;  // move orders whose tap found no ground
  int guards = 0;        // heroes sent into an underground burrower's way
  int builds = 0;        // defence-line units placed from the building bar's stock
  int cardPlays = 0;     // cards of a card round's row played
  std::map<int, int> livesTakenBy;  // crystal lives lost, by the striking monster's table id
  std::string json() const;
};

// Plays one battle in the current thread's world and the process's data
// object, in the data folder `dataDir` (emptied first).
BattleOutcome playBattle(const BattleCase& c, const std::string& dataDir);

}  // namespace autoplay
