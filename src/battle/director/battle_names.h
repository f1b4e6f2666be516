#pragma once
// Enum member names, for the dump and log lines.
#include <string>

#include "data/GameData.h"

namespace battle {
const char* guaiTypeName(GameData::GuaiType gt);
const char* heroTypeName(GameData::HeroType ht);
const char* roundModName(GameData::RoundMod m);
const char* guaiStateName(GameData::GuaiState s);
std::string qishiStateName(GameData::QishiState s);
}  // namespace battle
