/*
 * Holds the one definition of qishHBM and the call that fills it.
 */
#include "data/GameData.h"

GameData::HeroBasicMsg GameData::qishHBM{};

void GameData::Create() { qishHBM.setValues(1, 2, 3, 4); }
