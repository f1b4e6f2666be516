/*
 * Derives what the round map allows and shows from plain numbers and the save data. Rounds are
 * 1-based, while the vectors in MapLook are 0-based. mapLook() tests its cases in a fixed order
 * (complete, locked, nothing cleared, fresh clear, ordinary progress) and the first match returns.
 */
#include "menu/round_rules.h"

#include <algorithm>

#include "data/SaveData.h"

namespace menu {
using RM = GameData::RoundMod;

int roundCount(int chapter) { return chapter == 1 ? kChapter1Rounds : chapter == 2 ? kChapter2Rounds : 0; }

RM roundMode(int chapter, int rd) {
  static const std::vector<int> line1 = {4, 7, 10, 13, 17, 20, 24}, card1 = {9, 15, 22};
  static const std::vector<int> line2 = {2, 4, 8, 9, 11, 13, 14, 16, 18, 22, 24, 26, 28, 30, 32, 34, 35},
                                card2 = {5, 12, 20, 27};
  auto has = [rd](const std::vector<int>& v) { return std::find(v.begin(), v.end(), rd) != v.end(); };
  if (chapter == 1) return has(line1) ? RM::fangxian : has(card1) ? RM::kapai : RM::basic;
  if (chapter == 2) return has(line2) ? RM::fangxian : has(card2) ? RM::kapai : RM::basic;
  return RM::basic;
}

bool roundOpen(const SaveData& s, int chapter, int rd) {
  if (rd < 1 || rd > roundCount(chapter)) return false;
  if (chapter == 1) return rd == 1 || s.ifPassCom_1 || s.unlock_sc1_lv1 >= rd - 1;
  // Only chapter 2 gets here, as chapters without rounds were rejected above. Round 1 needs a
  // counter of 0, so -1 keeps it closed.
  return s.ifPassCom_2 || s.unlock_sc2_lv1 >= rd - 1;
}

MapLook mapLook(int rounds, int cleared, bool complete, const std::vector<int>& hard, const std::vector<int>& hell,
                bool shine) {
  MapLook m;
  const int lines = std::max(0, rounds - 1);
  m.iconLit.assign(rounds, false);
  m.hardStar.assign(rounds, false);
  m.hellStar.assign(rounds, false);
  m.lineLit.assign(lines, false);
  m.lineFull.assign(lines, false);
  auto stars = [&] {
    for (int i = 0; i < rounds; ++i) {
      // A list shorter than the chapter leaves the remaining stars dark.
      m.hardStar[i] = i < int(hard.size()) && hard[i] == 2;
      m.hellStar[i] = i < int(hell.size()) && hell[i] == 2;
    }
    m.scroll = true;
  };
  if (complete) {
    m.iconLit.assign(rounds, true);
    m.lineLit.assign(lines, true);
    m.lineFull.assign(lines, true);
    stars();
    return m;
  }
  if (cleared < 0) {  // chapter locked
    m.scroll = true;
    return m;
  }
  if (cleared == 0) {
    m.ring = rounds > 0 ? 1 : 0;
    m.scroll = true;
    return m;
  }
  const int n = std::min(cleared, rounds);
  for (int i = 0; i < n; ++i) m.iconLit[i] = true;
  const int litLines = std::min(n, lines);  // line n does not exist once every round is cleared
  if (shine) {
    for (int i = 0; i < litLines; ++i) m.lineLit[i] = m.lineFull[i] = true;
    if (n < rounds) m.shineLine = n;
    stars();
    return m;
  }
  // After a single cleared round the line to round 2 is lit but not full, and neither stars nor
  // scroll are set.
  if (n == 1) {
    if (rounds > 1) m.ring = 2;
    if (lines > 0) m.lineLit[0] = true;
    return m;
  }
  for (int i = 0; i < litLines; ++i) m.lineLit[i] = m.lineFull[i] = true;
  if (n < rounds) m.ring = n + 1;
  stars();
  return m;
}

float stripX(int chapter, int lastRound) {
  if (lastRound < 4) return 0;
  // Each round past the third shifts the strip one step left: round 5 of chapter 1 gives -2 *
  // 150.4762 = -300.9524.
  return -(lastRound - 3) * (chapter == 1 ? 150.4762f : 188.57143f);
}

}  // namespace menu
