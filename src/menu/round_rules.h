#pragma once
// The round map's rules, apart from the scene objects that show them: the
// battle mode of each round, which rounds may be played and how the strip of
// a chapter is drawn for a given progress.
#include <vector>

#include "data/GameData.h"

struct SaveData;

namespace menu {

constexpr int kChapter1Rounds = 25;
constexpr int kChapter2Rounds = 35;
int roundCount(int chapter);  // 25, 35, or 0 for other chapters

// The mode the map gives round `rd` of chapter 1 or 2 (basic outside the lists).
GameData::RoundMod roundMode(int chapter, int rd);

// Round `rd` may be started: the chapter is complete or the rounds before it
// are cleared. Round 1 of chapter 1 is always open; chapter 2 opens with
// chapter 1 complete (its counter is -1 until then). Rounds outside the
// chapter are closed.
bool roundOpen(const SaveData& s, int chapter, int rd);

// What the strip of one chapter shows. Index 0 is round 1 (line 0 joins
// rounds 1 and 2).
struct MapLook {
  std::vector<bool> iconLit;    // lit sprite, and the first star
  std::vector<bool> hardStar;   // second star
  std::vector<bool> hellStar;   // third star
  std::vector<bool> lineLit;
  std::vector<bool> lineFull;   // scale (1, 1, 1); otherwise (1, 0.5, 1)
  int ring = 0;                 // round whose ring shows (1-based), 0 none
  int shineLine = 0;            // line (1-based) that pulses, then shows ring shineLine + 1; 0 none
  bool scroll = false;          // adapPos runs
};

// `cleared`: rounds cleared on normal (-1 while the chapter is locked);
// `hard`, `hell`: per round 0 locked, 1 open, 2 cleared; `shine`: a first
// clear has just happened.
MapLook mapLook(int rounds, int cleared, bool complete, const std::vector<int>& hard, const std::vector<int>& hell,
                bool shine);

// Local x of the strip content for the last round started, L.
float stripX(int chapter, int lastRound);

}  // namespace menu
