#pragma once
// The blessing boxes' (qiyuan: wishes) prizes and counters: the item wish's
// random item, the lucky-coin draw and the daily reset of the three wishes.
#include <string>
#include <vector>

#include "data/goodData.h"
#include "platform/datetime.h"

struct SaveData;
struct QiyData;

namespace qiy {

// The item wish's item: gold (120 x the idle-gold rate `rate`), skill stones,
// crystal marks, a material or an equipment of kind 7.
goodData rollItem(int rate);
// The lucky-coin draw's prize for `coins` coins (5 and more share a row).
goodData rollDraw(int coins);
// An equipment id of kind 7 to 11 (four ids each, equal chances); 0 otherwise.
int equipOfKind(int kind);

// The daily reset is due for an empty or unreadable stamp, or when the device
// clock is 24 hours or more from it (either way).
bool resetDue(const std::string& timeQiyuan, plat::DateTime now);
// Stores the day boundary of `now` and gives the three wishes their full
// limits (36, 36, 5) and cooldowns (120, 120, 240 s). Does not save.
void reset(SaveData& s, plat::DateTime now);

enum class WishState { Ready, Cooling, UsedUp };
// A wish's state at `now`; `left` gets the cooldown's remaining seconds.
// `usedUpAt` is the count at which the wish is used up.
WishState wishState(const QiyData& q, int usedUpAt, plat::DateTime now, int& left);

// The reward panel's slots (0-9) for n prizes, in prize order (five at most).
std::vector<int> panelSlots(int n);

}  // namespace qiy
