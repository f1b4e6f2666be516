// The shop's and the blessing boxes' roll tables: over many seeded draws every
// item falls in a row of its table and every row turns up.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/SaveData.h"
#include "economy/qiy_rolls.h"
#include "economy/shop_odds.h"
#include "economy/shop_rolls.h"
#include "platform/random.h"

namespace {
// One row of a table: goods id, count range, sub-id set (empty: 0), diamond and gold price.
struct Row {
  // Prices default to 0, so a table of free prizes names only goods, counts and sub-ids, and a
  // draw that carries a price then matches no row.
  Row(int g, int lo, int hi, std::set<int> ids = {}, int z = 0, int gl = 0)
      : goodId(g), cmin(lo), cmax(hi), secIds(std::move(ids)), zuan(z), gold(gl) {}
  int goodId, cmin, cmax;
  std::set<int> secIds;
  int zuan, gold;
};
std::set<int> range(int a, int b) {
  std::set<int> s;
  for (int i = a; i <= b; ++i) s.insert(i);
  return s;
}
const std::set<int> kHero = range(1, 10), kCard = range(1, 18), kCai = range(1, 14);
// The sub-ids each equipment kind may give, kind 7 to kind 11. The sets do not overlap, so a piece
// drawn under the wrong kind matches no row.
const std::set<int> k7{1, 2, 35, 52}, k8{3, 4, 36, 53}, k9{7, 8, 38, 55}, k10{11, 12, 40, 57}, k11{17, 18, 43, 60};

// Both ends of the count range are allowed, while prices must match exactly: the same medal at 100
// and at 200 diamonds needs two rows.
bool matches(const Row& r, const goodData& g) {
  if (g.goodId != r.goodId || g.count < r.cmin || g.count > r.cmax) return false;
  if (g.priceZuan != r.zuan || g.priceGold != r.gold) return false;
  // A row without sub-ids still checks the field: it must be 0, so a stray sub-id on gold or
  // diamonds fails.
  return r.secIds.empty() ? g.secId == 0 : r.secIds.count(g.secId) == 1;
}
// Every draw matches a row (the first that fits) and every row is used.
void checkTable(const std::string& name, const std::vector<Row>& rows, const std::function<goodData()>& roll,
                int draws = 4000) {
  // The fixed seed repeats the same draws on each run, so a failure can be reproduced.
  plat::seedRandom(20260310);
  std::vector<int> hits(rows.size(), 0);
  for (int i = 0; i < draws; ++i) {
    goodData g = roll();
    bool found = false;
    for (size_t r = 0; r < rows.size() && !found; ++r)
      if (matches(rows[r], g)) ++hits[r], found = true;
    // An ASSERT inside a helper leaves only the helper, so the calling test goes on to its next
    // table.
    ASSERT_TRUE(found) << name << ": no row for " << g.toString() << " zuan " << g.priceZuan << " gold " << g.priceGold;
  }
  // Catches a row the roll can no longer reach. At 4000 draws even a 1% row should come up about
  // 40 times.
  for (size_t r = 0; r < rows.size(); ++r) EXPECT_GT(hits[r], 0) << name << " row " << r << " never drawn";
}
}  // namespace

TEST(ShopRolls, DailyGoods) {
  checkTable("video item",
             {{5, 2, 2, kHero, 100}, {5, 5, 5, kHero, 200}, {6, 2, 2, kCard, 100}, {6, 5, 5, kCard, 200},
              {15, 1, 1, kCai, 200}},
             shop::rollVideoItem);
  checkTable("bought item",
             {{3, 2, 2, {}, 100}, {3, 5, 5, {}, 200}, {4, 5, 5, {}, 100}, {4, 10, 10, {}, 200},
              {5, 2, 2, kHero, 100}, {5, 5, 5, kHero, 200}, {6, 5, 5, kCard, 100}, {6, 5, 5, kCard, 200},
              {7, 1, 1, k7, 0, 1000}, {8, 1, 1, k8, 0, 3000}},
             shop::rollDailyItem);
  auto six = shop::rollDailyGoods();
  ASSERT_EQ(six.size(), 6u);
  // ii is the good's position in the list, so it has to equal the index.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(six[size_t(i)].ii, i);
}

TEST(ShopRolls, BoxItems) {
  const std::set<int> gold{1000, 1500, 2000, 2500, 3000};
  std::vector<Row> video{{7, 1, 1, k7}, {3, 1, 3}, {4, 1, 3}, {5, 1, 3, kHero}, {6, 1, 3, kCard}};
  // Amounts come in steps, so each step gets its own row. One row from 1000 to 3000 would let 1234
  // pass and would not show that all five amounts turn up.
  for (int g : gold) video.push_back({1, g, g});
  for (int z : {100, 200, 300}) video.push_back({2, z, z});
  checkTable("video box", video, [] { return shop::rollBoxItem(1); });
  checkTable("diamond box", {{7, 1, 1, k7}, {8, 1, 1, k8}, {3, 3, 5}, {4, 3, 5}, {5, 3, 5, kHero}, {6, 3, 5, kCard}},
             [] { return shop::rollBoxItem(2); });
  checkTable("key box",
             {{7, 1, 1, k7}, {8, 1, 1, k8}, {9, 1, 1, k9}, {3, 5, 8}, {4, 5, 8}, {5, 5, 8, kHero}, {6, 5, 7, kCard}},
             [] { return shop::rollBoxItem(3); });
  checkTable("diamond bonus", {{8, 1, 1, k8}}, [] { return shop::rollBoxItem(4); });
  checkTable("key bonus", {{9, 1, 1, k9}}, [] { return shop::rollBoxItem(5); });
  checkTable("last video boxes", {{5, 1, 3, kHero}, {6, 1, 3, kCard}}, [] { return shop::rollBoxItem(6); });
  // A number without a table gives an empty good, recognisable by goods id 0.
  EXPECT_EQ(shop::rollBoxItem(7).goodId, 0);
}

TEST(ShopRolls, PityAtTheFifthDiamondAndTenthKeyBox) {
  plat::seedRandom(7);
  SaveData s;
  // The counters hold the number of the next box and start at 1, not 0.
  s.boxZuanTm = 1;
  s.boxShenTm = 1;
  for (int n = 1; n <= 10; ++n) {
    auto ls = shop::rollBox(s, 2);
    // Five are rolled for a diamond box although three are granted at first; the other two are the
    // extra items.
    ASSERT_EQ(ls.size(), 5u);
    // Boxes 1 to 4 move the counter from 1 up to 5. The fifth must put kind 8 first and set the
    // counter back to 1, and ten boxes run through this twice.
    if (n % 5 == 0) {
      EXPECT_EQ(ls[0].goodId, 8) << "diamond box " << n;
      EXPECT_EQ(s.boxZuanTm, 1);
    } else {
      EXPECT_EQ(s.boxZuanTm, n % 5 + 1);
    }
  }
  for (int n = 1; n <= 20; ++n) {
    auto ls = shop::rollBox(s, 3);
    ASSERT_EQ(ls.size(), 7u);
    if (n % 10 == 0) {
      EXPECT_EQ(ls[0].goodId, 9) << "key box " << n;
    }
    // One formula covers the count and the restart: after box 9 it gives 10, after box 10 it gives
    // 1.
    EXPECT_EQ(s.boxShenTm, n % 10 + 1);
  }
  // The video boxes leaving 1 or 0 for the day start with a medal or fragment.
  for (int left : {1, 0}) {
    // Set by hand to reach the end of the day's boxes directly. Only the first item is checked, as
    // the rest come from the ordinary table.
    s.boxJlLeft = left;
    for (int k = 0; k < 50; ++k) {
      int g = shop::rollBox(s, 1)[0].goodId;
      EXPECT_TRUE(g == 5 || g == 6) << g;
    }
  }
  // With false the two extra items are held back, so 7 rolled give 5 and 5 give 3. With true all
  // five are granted.
  EXPECT_EQ(shop::itemsGranted(3, false, 7), 5);
  EXPECT_EQ(shop::itemsGranted(2, false, 5), 3);
  EXPECT_EQ(shop::itemsGranted(1, true, 5), 5);
}

TEST(QiyRolls, WishItemAndLuckyCoinRows) {
  // The gold grows with the argument: 13 gives 120 × 13 = 1560, with no spread around it.
  checkTable("wish item", {{1, 120 * 13, 120 * 13}, {3, 1, 3}, {4, 1, 3}, {15, 1, 1, kCai}, {7, 1, 1, k7}},
             [] { return qiy::rollItem(13); });
  // Rows for one exact amount of gold (goods 1) or diamonds (goods 2).
  auto g = [](int n) { return Row{1, n, n}; };
  auto z = [](int n) { return Row{2, n, n}; };
  checkTable("1 coin", {g(10000), z(1000), {8, 1, 1, k8}}, [] { return qiy::rollDraw(1); });
  checkTable("2 coins", {g(20000), z(2000), {8, 1, 1, k8}, {9, 1, 1, k9}}, [] { return qiy::rollDraw(2); });
  // Three coins never give kind-8 equipment.
  checkTable("3 coins", {g(30000), z(3000), {9, 1, 1, k9}, {10, 1, 1, k10}}, [] { return qiy::rollDraw(3); });
  checkTable("4 coins", {g(40000), z(4000), {10, 1, 1, k10}}, [] { return qiy::rollDraw(4); });
  // Five coins is the ceiling: 40 coins still draw 50000 gold, not 400000, from the same rows as
  // 5.
  for (int coins : {5, 6, 40})
    checkTable(std::to_string(coins) + " coins", {g(50000), z(5000), {10, 1, 1, k10}, {11, 1, 1, k11}},
               [coins] { return qiy::rollDraw(coins); });
  // Without coins there is no draw, only an empty good.
  EXPECT_EQ(qiy::rollDraw(0).goodId, 0);
}

TEST(QiyRolls, PanelSlotsByPrizeCount) {
  EXPECT_EQ(qiy::panelSlots(1), (std::vector<int>{1}));
  EXPECT_EQ(qiy::panelSlots(2), (std::vector<int>{2, 4}));
  EXPECT_EQ(qiy::panelSlots(3), (std::vector<int>{3, 1, 5}));
  EXPECT_EQ(qiy::panelSlots(4), (std::vector<int>{6, 2, 4, 8}));
  EXPECT_EQ(qiy::panelSlots(5), (std::vector<int>{7, 3, 1, 5, 9}));
  // The panel holds five prizes at most, so seven get the same slots as five.
  EXPECT_EQ(qiy::panelSlots(7), (std::vector<int>{7, 3, 1, 5, 9}));
}

// The odds panels list, for each box, every kind of item its draw can give,
// with the draw's count range and, within a point, its share of many draws.
TEST(ShopOdds, ThePanelsRowsMatchTheBoxDraws) {
  plat::seedRandom(7);
  for (int box = 1; box <= 3; ++box) {
    const auto& rows = shop::boxOdds(box);
    int sum = 0;
    for (const shop::Odds& o : rows) sum += o.percent;
    EXPECT_EQ(sum, 100) << "box " << box;
    // Enough draws for the one-point tolerance: a 50% share strays by about 0.25 points at this
    // size, so a correct table stays well inside.
    constexpr int kDraws = 40000;
    std::vector<int> hits(rows.size());
    for (int i = 0; i < kDraws; ++i) {
      const goodData g = shop::rollBoxItem(box);
      // Rows are found by goods id alone, so a panel must list each kind once; a second row for
      // the same id would never be hit.
      size_t r = 0;
      while (r < rows.size() && rows[r].goodId != g.goodId) ++r;
      // Must stop here on a miss, because r would then be past the end and the next lines index
      // with it.
      ASSERT_LT(r, rows.size()) << "box " << box << " gave goods " << g.goodId << " that its panel does not list";
      EXPECT_GE(g.count, rows[r].lo) << shop::oddsWhat(rows[r]);
      EXPECT_LE(g.count, rows[r].hi) << shop::oddsWhat(rows[r]);
      ++hits[r];
    }
    for (size_t r = 0; r < rows.size(); ++r)
      EXPECT_NEAR(100.0 * hits[r] / kDraws, rows[r].percent, 1.0) << "box " << box << ": " << shop::oddsWhat(rows[r]);
  }
  // A range shows both ends, while equal ends collapse to one number, as in the line below.
  EXPECT_EQ(shop::oddsWhat({3, 3, 5, 20}), "技能石 ×3~5");
  EXPECT_EQ(shop::oddsWhat({8, 1, 1, 5}), "青铜装备 ×1");
}
