/*
 * Answers the card screen's questions from ids, levels and the save through fixed cases, and
 * changes nothing.
 */
#include "menu/card_rules.h"

#include "data/CommonSet.h"
#include "data/SaveData.h"

namespace cardrules {

// Ids outside 1-19 get a limit of 0.
Production production(int id) {
  if (id == 1 || id == 2) return {10, 20};
  if (id == 3 || id == 4) return {6, 20};
  if (id == 5 || id == 6) return {5, 120};
  if (id >= 7 && id <= 10) return {1, 300};
  if (id >= 11 && id <= 16) return {3, 120};
  if (id >= 17 && id <= 19) return {5, 120};
  return {0, 120};
}

bool givenElsewhere(int id) { return id == 2 || id == 3 || id == 12; }

// The cards of givenElsewhere are false here whatever the progress, so the two lists must agree.
bool conditionMet(int id, const SaveData& s) {
  switch (id) {
    case 2: case 3: case 12: return false;
    case 8: return s.unlock_sc2_lv1 >= 5;
    case 6: return s.unlock_sc2_lv1 >= 10;
    case 10: return s.unlock_sc2_lv1 >= 15;
    case 7: case 9: case 13: case 19: return s.ifPassCom_1;
    default: return true;
  }
}

// The rounds named must match the thresholds in conditionMet: card 8 says 2-5 and opens at 5.
std::string lockText(int id) {
  switch (id) {
    case 2: return "教学获得";
    case 3: return "签到获得";
    case 12: return "通关1-3获得";
    case 8: return "通关2-5解锁";
    case 6: return "通关2-10解锁";
    case 10: return "通关2-15解锁";
    case 7: case 9: case 13: case 19: return "通关1-25解锁";
    default: return "收集碎片解锁";
  }
}

int spNeed(int id, int lv, const std::string& costUpCell) {
  if (lv == 0 && (id == 11 || id == 15)) return 50;
  return CommonSet::strToInt(costUpCell);
}

bool enoughSp(int owned, int need) { return need > 0 && owned >= need; }

// Whole division plus 1: 0 to 9 give 1, 125 gives 13.
int finishNowPrice(int tmAll) { return tmAll / 10 + 1; }

std::string twoDigits(int v) {
  if (v < 0) v = 0;
  return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace cardrules
