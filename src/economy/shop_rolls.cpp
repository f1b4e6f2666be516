/*
 * Draws shop goods by comparing one number from 0 to 99 with rising limits, so a branch's chance
 * is its limit minus the one before. rollDailyGoods fills the daily list, and rollBox fills a box
 * through rollBoxItem, picking item types from counters in the save. The draws share one
 * generator, so adding, dropping or reordering a draw changes the later results for the same seed.
 */
#include "economy/shop_rolls.h"

#include "data/CommonSet.h"
#include "data/SaveData.h"

namespace shop {
namespace {
// The upper bound b is exclusive: the callers index four-entry arrays with rnd(0, 4), and an
// inclusive bound would read past the end.
int rnd(int a, int b) { return CommonSet::getRandInt(a, b); }
int d100() { return rnd(0, 100); }
goodData item(int gid, int sid, int count, int zuan = 0, int gold = 0) {
  goodData g;
  g.setInsDays(gid, sid, count, zuan, gold);
  return g;
}
// The count is drawn before the sub id.
goodData medals(int lo, int hi) { int c = rnd(lo, hi + 1); return item(5, rnd(1, 11), c); }
// Drawing c in its own statement fixes the order; two draws inside one argument list could run in
// either order. The +1 makes hi reachable.
goodData fragments(int lo, int hi) { int c = rnd(lo, hi + 1); return item(6, rnd(1, 19), c); }
goodData equip(int kind) { return item(kind, equipOfKind(kind), 1); }
}  // namespace

int equipOfKind(int kind) {
  static const int ids[3][4] = {{1, 2, 35, 52}, {3, 4, 36, 53}, {7, 8, 38, 55}};
  // Rejected before the draw, so a wrong kind neither indexes the table nor uses up a random
  // number.
  if (kind < 7 || kind > 9) return 0;
  return ids[kind - 7][rnd(0, 4)];
}

goodData rollVideoItem() {
  const int d = d100();
  if (d < 10) return item(5, rnd(1, 11), 2, 100);
  if (d < 20) return item(5, rnd(1, 11), 5, 200);
  if (d < 30) return item(6, rnd(1, 19), 2, 100);
  if (d < 40) return item(6, rnd(1, 19), 5, 200);
  return item(15, rnd(1, 15), 1, 200);
}

// The last two arguments of item are the diamond and the gold price. Materials, medals and
// fragments cost diamonds, equipment costs gold: d = 70 passes the limit 60, falls under 90 and
// gives kind 7 for 1000 gold.
goodData rollDailyItem() {
  const int d = d100();
  if (d < 10) return item(3, 0, 2, 100);
  if (d < 20) return item(3, 0, 5, 200);
  if (d < 30) return item(4, 0, 5, 100);
  if (d < 40) return item(4, 0, 10, 200);
  if (d < 45) return item(5, rnd(1, 11), 2, 100);
  if (d < 50) return item(5, rnd(1, 11), 5, 200);
  if (d < 55) return item(6, rnd(1, 19), 5, 100);
  if (d < 60) return item(6, rnd(1, 19), 5, 200);
  if (d < 90) return item(7, equipOfKind(7), 1, 0, 1000);
  return item(8, equipOfKind(8), 1, 0, 3000);
}

std::vector<goodData> rollDailyGoods() {
  std::vector<goodData> ls;
  ls.push_back(rollVideoItem());
  for (int i = 1; i <= 5; ++i) {
    ls.push_back(rollDailyItem());
    ls.back().ii = i;
  }
  return ls;
}

// The limits in cases 1 to 3 are the running sums of the boxOdds rows. In case 2, d = 27 is past
// 25 but below 30, which makes kind 8 a 5 percent result.
goodData rollBoxItem(int type) {
  switch (type) {
    case 1: {
      const int d = d100();
      if (d < 30) return equip(7);
      if (d < 50) {
        static const int gold[5] = {1000, 2000, 1500, 2500, 3000};
        return item(1, 0, gold[rnd(0, 5)]);
      }
      if (d < 60) return item(3, 0, rnd(1, 4));
      if (d < 70) return item(4, 0, rnd(1, 4));
      // Multiplying after the draw gives exactly 100, 200 or 300, not the values between.
      if (d < 80) return item(2, 0, 100 * rnd(1, 4));
      if (d < 90) return medals(1, 3);
      return fragments(1, 3);
    }
    case 2: {
      const int d = d100();
      if (d < 25) return equip(7);
      if (d < 30) return equip(8);
      if (d < 50) return item(3, 0, rnd(3, 6));
      if (d < 65) return item(4, 0, rnd(3, 6));
      if (d < 85) return medals(3, 5);
      return fragments(3, 5);
    }
    case 3: {
      const int d = d100();
      if (d < 50) return equip(7);
      if (d < 55) return equip(8);
      if (d < 60) return equip(9);
      if (d < 70) return item(3, 0, rnd(5, 9));
      if (d < 80) return item(4, 0, rnd(5, 9));
      if (d < 90) return medals(5, 8);
      return fragments(5, 7);
    }
    case 4: return equip(8);
    case 5: return equip(9);
    case 6: return d100() < 50 ? medals(1, 3) : fragments(1, 3);
    default: return {};
  }
}

std::vector<goodData> rollBox(SaveData& s, int which) {
  std::vector<goodData> ls;
  auto add = [&](int type, int n) { for (int i = 0; i < n; ++i) ls.push_back(rollBoxItem(type)); };
  switch (which) {
    case 1:
      add(s.boxJlLeft > 1 ? 1 : 6, 1);
      add(1, 4);
      break;
    case 2:
      // Counting from 1, four ordinary boxes raise the counter to 5 and the fifth box takes the
      // bonus branch. That box sets it to 1 rather than 0, which keeps the period at five; the key
      // box does the same with ten.
      if (s.boxZuanTm < 5) {
        add(2, 5);
        s.boxZuanTm += 1;
      } else {
        add(4, 1);
        add(2, 4);
        s.boxZuanTm = 1;
      }
      break;
    case 3:
      if (s.boxShenTm < 10) {
        add(3, 7);
        s.boxShenTm += 1;
      } else {
        add(5, 1);
        add(3, 6);
        s.boxShenTm = 1;
      }
      break;
    default: break;
  }
  return ls;
}

int itemsGranted(int which, bool more, int rolled) {
  int n = more ? rolled : (which == 3 ? 5 : 3);
  // Capped at what was rolled, so a caller can use the result as a loop bound: a key box with 7
  // items grants 5 without the extra video, but a list of 2 grants 2.
  return n < rolled ? n : rolled;
}

}  // namespace shop
