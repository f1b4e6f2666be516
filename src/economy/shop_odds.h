#pragma once
// What one ordinary item of each shop box can be and how often, as the
// probability panels list it (the draws themselves are in shop_rolls.cpp).
#include <string>
#include <vector>

namespace shop {

struct Odds {
  int goodId;   // goods id; 7 to 9 the equipment kinds
  int lo, hi;   // the count drawn, lo to hi
  int percent;  // chance in 100
};

// The rows of box 1 (video), 2 (diamonds) or 3 (key); empty for any other.
const std::vector<Odds>& boxOdds(int which);
// The name a panel shows for a goods id ("金币", ..., "寒铁装备").
std::string oddsName(int goodId);
// What a row gives: name and count, e.g. "技能石 ×3~5".
std::string oddsWhat(const Odds& o);

}  // namespace shop
