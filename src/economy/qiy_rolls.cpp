/*
 * Rolls the prizes of the wishes and the lucky-coin draw, and works out when wishes reset, cool
 * down or run out. Nothing here saves or grants: the rolls return goods entries and reset only
 * changes the record it is given.
 */
#include "economy/qiy_rolls.h"

#include <cstdlib>

#include "data/CommonSet.h"
#include "data/SaveData.h"
#include "platform/saturate.h"

namespace qiy {
namespace {
// The upper bound b is left out: equipOfKind indexes its four-entry rows with rnd(0, 4).
int rnd(int a, int b) { return CommonSet::getRandInt(a, b); }
goodData item(int gid, int sid, int count) {
  goodData g;
  g.setInsBox(gid, sid, count);
  return g;
}
goodData equip(int kind) { return item(kind, equipOfKind(kind), 1); }
}  // namespace

int equipOfKind(int kind) {
  static const int ids[5][4] = {{1, 2, 35, 52}, {3, 4, 36, 53}, {7, 8, 38, 55}, {11, 12, 40, 57}, {17, 18, 43, 60}};
  if (kind < 7 || kind > 11) return 0;
  return ids[kind - 7][rnd(0, 4)];
}

// Out of 100: 20 gold, 20 skill stones, 15 crystal marks, 25 a material, 20 equipment. Stones and
// marks come 1 to 3 at a time, and material ids run from 1 to 14.
goodData rollItem(int rate) {
  const int d = rnd(0, 100);
  if (d < 20) return item(1, 0, 120 * rate);
  if (d < 40) return item(3, 0, rnd(1, 4));
  if (d < 55) return item(4, 0, rnd(1, 4));
  if (d < 80) return item(15, rnd(1, 15), 1);
  return equip(7);
}

// The limits are cumulative: with one coin, 0 to 32 is gold, 33 to 65 diamonds and 66 to 99
// equipment. Zero or fewer coins give an empty entry.
goodData rollDraw(int coins) {
  const int d = rnd(0, 100);
  switch (coins < 5 ? coins : 5) {
    case 1: return d < 33 ? item(1, 0, 10000) : d < 66 ? item(2, 0, 1000) : equip(8);
    case 2: return d < 25 ? item(1, 0, 20000) : d < 50 ? item(2, 0, 2000) : d < 75 ? equip(8) : equip(9);
    case 3: return d < 25 ? item(1, 0, 30000) : d < 50 ? item(2, 0, 3000) : d < 75 ? equip(9) : equip(10);
    case 4: return d < 33 ? item(1, 0, 40000) : d < 66 ? item(2, 0, 4000) : equip(10);
    case 5: return d < 25 ? item(1, 0, 50000) : d < 50 ? item(2, 0, 5000) : d < 75 ? equip(10) : equip(11);
    default: return {};
  }
}

bool resetDue(const std::string& timeQiyuan, plat::DateTime now) {
  if (timeQiyuan.empty() || !CommonSet::stampReadable(timeQiyuan)) return true;
  return CommonSet::ifNewDayByHours(timeQiyuan, now);
}

void reset(SaveData& s, plat::DateTime now) {
  s.timeQiyuan = CommonSet::GetTimeStamp(CommonSet::dayBoundary(now));
  s.qyZuan.setValues(36, 0, false, 120, s.timeQiyuan);
  s.qyWu.setValues(36, 0, false, 120, s.timeQiyuan);
  s.qygao.setValues(5, 0, false, 240, s.timeQiyuan);
}

// Being used up is tested before the cooldown, so it wins over it. With a cd of 120 and 45.9 s
// gone, 45 whole seconds count and left is 75.
WishState wishState(const QiyData& q, int usedUpAt, plat::DateTime now, int& left) {
  left = 0;
  if (q.numOpen >= usedUpAt) return WishState::UsedUp;
  if (q.ifTiming) {
    const double el = std::abs(CommonSet::DateDiff2(CommonSet::GetTime(q.timeStr), now).totalSeconds());
    const int whole = plat::satIntFrom(el);  // a stamp centuries off is a long time, not a wrapped one
    if (whole < q.cd) {
      left = q.cd - whole;
      return WishState::Cooling;
    }
  }
  return WishState::Ready;
}

std::vector<int> panelSlots(int n) {
  switch (n) {
    case 0: return {};
    case 1: return {1};
    case 2: return {2, 4};
    case 3: return {3, 1, 5};
    case 4: return {6, 2, 4, 8};
    default: return {7, 3, 1, 5, 9};
  }
}

}  // namespace qiy
