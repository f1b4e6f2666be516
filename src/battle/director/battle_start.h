#pragma once
// Entering a battle straight from the command line (--battle S-R[:MODE[:DEGREE]]).
#include <string>

#include "data/GameData.h"

namespace battle {

struct BattleChoice {
  int sceneNum = 1;
  int roundNum = 1;
  GameData::RoundMod mode = GameData::RoundMod::basic;
  GameData::EasyLv degree = GameData::EasyLv::com;  // DEGREE 1, 2, 3
  int wave = 0;  // start at this wave (0: the first); a tool for reaching late waves
  // A defence-line round brings the cards in stock (five at most) as its building
  // loadout: --battle has no pre-battle panel to choose them.
  bool stockLoadout = false;
};

// Reads "S-R[:MODE[:DEGREE]]"; false with a message on a malformed text.
bool parseBattleChoice(const std::string& text, BattleChoice& out, std::string& error);
// Sets the current-battle fields as the pre-battle panel does before it loads
// the battle. False with a message when the tables have no such round.
bool prepareBattle(const BattleChoice& c, std::string& error);

}  // namespace battle
