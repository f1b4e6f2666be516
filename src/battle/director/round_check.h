#pragma once
// Checks every wave row of a round before its battle starts, so a round the
// tables cannot play is refused up front instead of stalling mid-battle.
#include <string>

class SingtonData;

namespace battle {

// The most monsters one group of a wave row may ask for.
inline constexpr int kMaxGroupAmount = 200;

// False with a message naming the table, the row and the column at fault.
bool checkRoundRows(const SingtonData& sd, int sceneNum, int roundNum, std::string& error);

}  // namespace battle
