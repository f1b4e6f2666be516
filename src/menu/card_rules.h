#pragma once
// Rules of the card screen that need no scene: production limits, unlock
// conditions, fragments needed and the finish-now price.
#include <string>

struct SaveData;

namespace cardrules {

struct Production {
  int limit = 0;    // most units in stock plus queue
  int seconds = 0;  // seconds per unit
};
Production production(int id);

// Cards 2, 3 and 12 come from the tutorial, the sign-in and the round rule, never from fragments.
bool givenElsewhere(int id);
// The condition besides the fragments (true for cards without one).
bool conditionMet(int id, const SaveData& s);
// What a tap on a locked card says while it cannot be unlocked.
std::string lockText(int id);

// Fragments for the next unlock or upgrade from the "costUp" cell of the
// card's level band; locked cards 11 and 15 need 50. An empty cell is 0.
int spNeed(int id, int lv, const std::string& costUpCell);
// Enough fragments: a need of 0 (empty cell) never counts as met.
bool enoughSp(int owned, int need);

int finishNowPrice(int tmAll);
// "05" for 5.
std::string twoDigits(int v);

}  // namespace cardrules
