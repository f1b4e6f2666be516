/*
 * Keeps the daily supply strip in the save: rebuild rolls the goods and resets the counters, and
 * claim hands them out in order. numGetZhi is both the number of claims made and the index of the
 * next item. state decides whether a claim may go ahead, combining that index with the cooldown
 * from cooldownLeft. Callers check rebuildDue and call rebuild themselves; claim does neither.
 */
#include "economy/supply_rules.h"

#include <algorithm>

#include "data/CommonSet.h"
#include "data/SaveData.h"
#include "economy/goods.h"
#include "platform/random.h"

namespace supply {

bool rebuildDue(const std::string& timeZhiUp, plat::DateTime now) {
  if (timeZhiUp.empty() || !CommonSet::stampReadable(timeZhiUp)) return true;
  return CommonSet::ifNewDayByHours(timeZhiUp, now);
}

void rebuild(SaveData& s, plat::DateTime now) {
  s.timeZhiUp = CommonSet::GetTimeStamp(CommonSet::dayBoundary(now));
  s.zhiCd = kFirstCd;
  s.numGetZhi = 0;
  // With the flag off, cooldownLeft returns 0 at once, so the old timeZhiGet can stay and the
  // first item is ready immediately.
  s.ifZhiCd = false;
  s.lsGoods = rollStrip(s);
}

goodData rollItem(int kind, const SaveData& s) {
  static const int equips[] = {1, 2, 35, 52};
  goodData g;
  switch (kind) {
    case 1: {
      int gold = 3000;
      // Gold follows progress: unlock_sc1_lv1 = 9 gives 50 * 10 = 500. Once ifPassCom_1 is set,
      // unlock_sc2_lv1 = 4 gives 50 * 30 = 1500, and with both flags set it stays at 3000.
      if (!s.ifPassCom_1) gold = 50 * (s.unlock_sc1_lv1 + 1);
      else if (!s.ifPassCom_2) gold = 50 * (s.unlock_sc2_lv1 + 26);
      g.setInsBox(1, 0, gold);
      break;
    }
    case 2: g.setInsBox(2, 0, 50); break;
    case 3: g.setInsBox(3, 0, 1); break;
    case 4: g.setInsBox(4, 0, 1); break;
    case 5: g.setInsBox(5, plat::randomRange(1, 11), 1); break;
    case 6: g.setInsBox(6, plat::randomRange(1, 19), 1); break;
    case 7: g.setInsBox(7, equips[plat::randomRange(0, 4)], 1); break;
    case 8: g.setInsBox(8, equips[plat::randomRange(0, 4)], 2); break;
    default: break;
  }
  return g;
}

std::vector<goodData> rollStrip(const SaveData& s) {
  std::vector<int> kinds;
  // All kinds are drawn before any item draws its sub id. Merging the two loops would give a
  // different strip for the same seed.
  for (int i = 0; i < kCells; ++i) kinds.push_back(plat::randomRange(1, 9));
  std::vector<goodData> out;
  for (int k : kinds) out.push_back(rollItem(k, s));
  return out;
}

int cooldownLeft(const SaveData& s, plat::DateTime now) {
  if (!s.ifZhiCd) return 0;
  // A stamp that cannot be read ends the cooldown rather than locking the strip.
  if (!CommonSet::stampReadable(s.timeZhiGet) || s.timeZhiGet.empty()) return 0;
  const double gone = CommonSet::DateDiff2(CommonSet::GetTime(s.timeZhiGet), now).totalSeconds();
  // Dropping the fraction rounds the wait up: 179.9 s of 180 still leaves 1, so the state stays
  // Cooling until the full time has passed. The comparison is made in double, so a huge gap is
  // never converted to int.
  const int whole = gone >= double(s.zhiCd) ? s.zhiCd : int(gone);
  return std::max(0, s.zhiCd - whole);
}

State state(const SaveData& s, plat::DateTime now) {
  const int strip = int(std::min<size_t>(s.lsGoods.size(), size_t(kCells)));
  // A count outside the strip (the load corrects it) never indexes it.
  if (s.numGetZhi < 0 || s.numGetZhi >= strip) return State::UsedUp;
  return cooldownLeft(s, now) > 0 ? State::Cooling : State::Ready;
}

bool claim(SaveData& s, plat::DateTime now, goodData* granted) {
  // Ready guarantees that numGetZhi lies inside lsGoods, which makes the index below valid.
  if (state(s, now) != State::Ready) return false;
  const goodData gd = s.lsGoods[size_t(s.numGetZhi)];
  goods::grant(gd);
  // Grown before the wait starts: from 120 the first claim waits 180 s, the second 240 s, and from
  // the eighth on 600 s.
  s.zhiCd = s.zhiCd < kMaxCd ? std::min(kMaxCd, s.zhiCd + kCdStep) : kMaxCd;
  s.numGetZhi += 1;
  s.ifZhiCd = true;
  s.timeZhiGet = CommonSet::GetTimeStamp(now);
  if (granted) *granted = gd;
  return true;
}

}  // namespace supply
