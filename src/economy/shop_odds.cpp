/*
 * Holds the odds each shop box displays and formats one row as text. The rows are written by hand
 * to match the limits in rollBoxItem, so a change to either needs the same change in the other.
 */
#include "economy/shop_odds.h"

namespace shop {

// Each box's percentages add up to 100, e.g. 25+5+20+15+20+15 for box 2. The tables are static, so
// the returned reference stays valid after the call.
const std::vector<Odds>& boxOdds(int which) {
  static const std::vector<Odds> video = {{7, 1, 1, 30}, {1, 1000, 3000, 20}, {3, 1, 3, 10}, {4, 1, 3, 10},
                                          {2, 100, 300, 10}, {5, 1, 3, 10}, {6, 1, 3, 10}};
  static const std::vector<Odds> zuan = {{7, 1, 1, 25}, {8, 1, 1, 5}, {3, 3, 5, 20},
                                         {4, 3, 5, 15}, {5, 3, 5, 20}, {6, 3, 5, 15}};
  static const std::vector<Odds> key = {{7, 1, 1, 50}, {8, 1, 1, 5}, {9, 1, 1, 5}, {3, 5, 8, 10},
                                        {4, 5, 8, 10}, {5, 5, 8, 10}, {6, 5, 7, 10}};
  static const std::vector<Odds> none;
  return which == 1 ? video : which == 2 ? zuan : which == 3 ? key : none;
}

std::string oddsName(int goodId) {
  switch (goodId) {
    case 1: return "金币";
    case 2: return "钻石";
    case 3: return "技能石";
    case 4: return "水晶之痕";
    case 5: return "英雄勋章";
    case 6: return "卡牌碎片";
    case 7: return "铁质装备";
    case 8: return "青铜装备";
    case 9: return "寒铁装备";
    default: return "";
  }
}

std::string oddsWhat(const Odds& o) {
  std::string n = std::to_string(o.lo);
  // A fixed count shows one number: 1 to 1 gives "1", while 3 to 5 gives "3~5".
  if (o.hi != o.lo) n += "~" + std::to_string(o.hi);
  return oddsName(o.goodId) + " ×" + n;
}

}  // namespace shop
