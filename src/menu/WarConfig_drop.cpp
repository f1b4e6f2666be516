/*
 * Refills the shared drop list for the current round, from the round table in scenes 1 and 2 and
 * from fixed item counts plus the table's gold and diamonds in scene 9. The panel's preview and
 * the sweep read the entries by position, so a filled list has exactly three, even when the round
 * has no item. A repeat clear in scenes 1 and 2 cuts gold and diamonds but leaves the item as it
 * is.
 */
#include "menu/WarConfig.h"

#include <vector>

#include "data/CommonSet.h"
#include "data/SingtonData.h"

namespace {
int cellInt(SingtonData& sd, int row, const std::string& col) { return CommonSet::strToInt(sd.getRdData(row, col)); }

// Hard and hell state of a round (0 closed, 1 open, 2 cleared); 0 outside the list.
int roundState(const std::vector<int>& list, int round) {
  return round >= 1 && size_t(round) <= list.size() ? list[size_t(round - 1)] : 0;
}

// The cast drops the fraction: 105 gold gives 10 on a normal repeat (0.1), 115 on a hard first
// clear (1.1) and 11 on a hard repeat (0.11).
int scaled(int v, float k) { return int(float(v) * k); }
}  // namespace

void WarConfig::setLsDrop(bool ifNew, int degre) {
  SingtonData& sd = SingtonData::getInstance();
  std::vector<goodData>& ls = sd.lsDrop;
  ls.clear();
  const int deg = degre < 0 ? 0 : degre > 2 ? 2 : degre;
  const int round = sd.roundNum;

  if (sd.sceneNum == 1 || sd.sceneNum == 2) {
    const int row = sd.sceneNum * 1000 + round;
    const int kind = cellInt(sd, row, GameData::rdDt_good);
    const int number = cellInt(sd, row, GameData::rdDt_gdNmId);
    static const int equipPer[3] = {10, 15, 20};
    static const int caiPer[3] = {30, 40, 50};
    switch (kind) {
      case 1: ls.push_back(CommonSet::getGood(3, 0, number)); break;
      case 2: ls.push_back(CommonSet::getDropPer(7, number, 1, equipPer[deg])); break;
      case 3: ls.push_back(CommonSet::getDropPer(15, number, 1, caiPer[deg])); break;
      case 4: ls.push_back(CommonSet::getGood(6, number, 1)); break;
      case 5: ls.push_back(CommonSet::getGood(4, 0, number)); break;
      default: ls.push_back(CommonSet::getGood(0, 0, 0)); break;  // keeps the three-entry order
    }
    const int g = cellInt(sd, row, GameData::rdDt_gold);
    const int d = cellInt(sd, row, GameData::rdDt_zuan);
    const SaveData& sv = sd.mysaveData;
    const bool s1 = sd.sceneNum == 1;
    float k = 1;
    if (deg == 0) {
      k = ifNew ? 1.0f : 0.1f;
    } else if (deg == 1) {
      // ifNew speaks for normal only, so hard and hell read their own lists; state 1, open but not
      // yet cleared, is what earns the full factor.
      const bool first = roundState(s1 ? sv.unlock_sc1_lv2 : sv.unlock_sc2_lv2, round) == 1;
      k = first ? 1.1f : 0.11f;
    } else {
      const bool first = roundState(s1 ? sv.unlock_sc1_lv3 : sv.unlock_sc2_lv3, round) == 1;
      k = first ? 1.2f : 0.12f;
    }
    ls.push_back(CommonSet::getGood(1, 0, scaled(g, k)));
    ls.push_back(CommonSet::getGood(2, 0, scaled(d, k)));
    return;
  }

  if (sd.sceneNum == 9) {
    static const int counts[4][3] = {{10, 15, 20}, {5, 7, 10}, {2, 3, 4}, {10, 15, 20}};
    // The list was cleared above, so an unknown challenge leaves it empty and setDrop hides the
    // preview.
    if (round < 1 || round > 4) return;
    const int n = counts[round - 1][deg];
    switch (round) {
      case 1: ls.push_back(CommonSet::getGood(5, CommonSet::getRandInt(1, 11), n)); break;
      case 3: ls.push_back(CommonSet::getGood(16, 0, n)); break;
      default: ls.push_back(CommonSet::getGood(6, CommonSet::getRandInt(1, 20), n)); break;
    }
    const int row = 9000 + round;
    ls.push_back(CommonSet::getGood(1, 0, cellInt(sd, row, GameData::rdDt_gold)));
    ls.push_back(CommonSet::getGood(2, 0, cellInt(sd, row, GameData::rdDt_zuan)));
  }
}
