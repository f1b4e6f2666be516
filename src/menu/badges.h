#pragma once
// The main menu's red dots by index (1 heroes, 2 forge, 3 blessing boxes,
// 4 cards, 5 shop, 6 tasks, 7 sign-in, 8 supply strip, 9 achievements).
// Screens decide their own dot and call set(); the menu's badge owner shows
// it. Kept here so a screen needs no reference to that owner, and so tests
// can read what a screen decided.
#include <functional>

namespace badges {

using Shower = std::function<void(int index, bool shown)>;

// Records the dot's state and passes it to the shower, if any. Indexes
// outside 1-9 do nothing.
void set(int index, bool shown);
// The last state set for the index (false when never set or out of range).
bool shown(int index);
// The badge owner registers while it lives; an empty function unregisters.
void setShower(Shower fn);
void reset();  // tests and a data reset: every dot off, no shower

}  // namespace badges
