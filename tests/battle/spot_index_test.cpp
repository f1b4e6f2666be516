// The sword waves' monster index is a filter: whatever stood within reach
// (slack included) must come back, whatever the spread of the crowd.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "battle/director/spot_index.h"

namespace {
struct P {
  float x, y;
};

std::vector<uint32_t> bruteForce(const std::vector<P>& ps, float x, float y, float r) {
  std::vector<uint32_t> out;
  for (uint32_t i = 0; i < ps.size(); ++i)
    if (std::isfinite(ps[i].x) && std::isfinite(ps[i].y) && std::hypot(ps[i].x - x, ps[i].y - y) <= r) out.push_back(i);
  return out;
}

std::vector<uint32_t> query(const battle::SpotIndex& ix, float x, float y, float r) {
  std::vector<uint32_t> out;
  ix.within(x, y, r, out);
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

TEST(SpotIndex, ReturnsEveryEntryInReachAndTheObjectIndexed) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::vector<P> ps;
  };
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> ux(-3, 11), uy(-3, 3.5f);
  std::vector<P> crowd;
  for (int i = 0; i < 500; ++i) crowd.push_back({ux(rng), uy(rng)});
  std::vector<P> spread = crowd;
  spread.push_back({1e6f, -1e6f});  // one far away: the cells grow, nothing is lost
  std::vector<P> odd = crowd;
  odd[7] = {inf, 0};
  odd[9] = {std::nanf(""), 1};
  const Case cases[] = {
      {"a crowd", crowd}, {"one far away", spread}, {"places that are not numbers", odd},
      {"one entry", {{2, 2}}}, {"all on one spot", std::vector<P>(40, P{1, 1})}, {"none", {}},
  };
  for (const Case& c : cases) {
    battle::SpotIndex ix;
    ix.rebuild(1, 0, c.ps.data(), c.ps.size(), [&](size_t i, float& x, float& y, const void*& who) {
      x = c.ps[i].x;
      y = c.ps[i].y;
      who = &c.ps[i];
      return true;
    });
    EXPECT_TRUE(ix.fresh(1, 0, c.ps.data(), c.ps.size())) << c.what;
    for (int q = 0; q < 300; ++q) {
      const float x = ux(rng) - 2, y = uy(rng);
      // Everything within reach plus the slack, and nothing farther than the cells allow.
      const std::vector<uint32_t> got = query(ix, x, y, 0.5f);
      for (uint32_t i : bruteForce(c.ps, x, y, 0.5f + battle::SpotIndex::kSlack))
        ASSERT_TRUE(std::binary_search(got.begin(), got.end(), i)) << c.what << ": entry " << i;
      for (uint32_t i : got) {
        ASSERT_LT(i, c.ps.size()) << c.what;
        EXPECT_EQ(ix.who(i), &c.ps[i]) << c.what;
      }
    }
    ix.invalidate();
    EXPECT_FALSE(ix.fresh(1, 0, c.ps.data(), c.ps.size())) << c.what;
  }
}

TEST(SpotIndex, LeftOutEntriesAreNeverReturned) {
  std::vector<P> ps(20, P{0, 0});
  battle::SpotIndex ix;
  ix.rebuild(4, 2, ps.data(), ps.size(), [](size_t i, float& x, float& y, const void*& who) {
    x = y = 0;
    who = nullptr;
    return i % 2 == 0;  // the odd ones are dead
  });
  const std::vector<uint32_t> got = query(ix, 0, 0, 0.5f);
  ASSERT_EQ(got.size(), 10u);
  for (uint32_t i : got) EXPECT_EQ(i % 2, 0u);
  EXPECT_FALSE(ix.fresh(4, 3, ps.data(), ps.size()));  // another free epoch
  EXPECT_FALSE(ix.fresh(5, 2, ps.data(), ps.size()));  // another step
  EXPECT_FALSE(ix.fresh(4, 2, ps.data(), ps.size() - 1));  // another size
}
