#pragma once
// The saved hero hand (SaveData::lsHandHeroCfg): always three entries, each a
// different unlocked hero or Nobody. Everything that indexes entries 0-2
// relies on normaliseHand having run on load.
#include <string>
#include <vector>

#include "data/GameData.h"

namespace hand {

// Pads a short hand with Nobody, cuts a long one to three, and empties
// duplicates and heroes not in `unlocked` where they stand. Returns one line
// per change (empty when the hand was already sound).
std::vector<std::string> normaliseHand(std::vector<GameData::HeroType>& hand,
                                       const std::vector<GameData::HeroType>& unlocked);

// Puts `h` into the first empty slot of the hand (only that one). False when
// `h` is Nobody, already in the hand, or no slot is empty.
bool fillFirstEmpty(std::vector<GameData::HeroType>& hand, GameData::HeroType h);

// The start-up walk: each empty slot in order walks `unlocked` in order and
// takes every hero not then in the hand, so it ends with the last such one
// (Qishi, Nobody, Nobody with Qishi, Fashi, Jujishou unlocked gives Qishi,
// Jujishou, Fashi). Never puts a hero in twice.
void walkUnlockedIntoEmpty(std::vector<GameData::HeroType>& hand, const std::vector<GameData::HeroType>& unlocked);

}  // namespace hand
