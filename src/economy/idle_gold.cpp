/*
 * Turns elapsed time into a gold stock, splits the stock into bubbles and coins, and takes time
 * off the clock when a coin is collected. The functions keep no state: the caller carries stock,
 * clock and time stamp between them.
 */
#include "economy/idle_gold.h"

#include <algorithm>

#include "platform/saturate.h"

namespace idle {

// For example, 150 s at rate 20 holds two whole minutes, giving 40 gold with the clock at 150.
Stock stockAfter(double elapsed, int rate) {
  Stock st;
  if (elapsed < 0) elapsed = -elapsed;
  if (elapsed > kMaxSeconds) {
    st.gold = plat::satMul(rate, 720);
    st.clock = kMaxSeconds;
    return st;
  }
  if (elapsed > 10) st.gold = plat::satMul(rate, int(elapsed / 60));
  st.clock = int(elapsed);
  st.running = true;
  return st;
}

// Larger bubbles go first. With gold 10001 and counts 1, 1, 1, 1, 2, the 5000 and 4000 fit, 3000
// and 2000 do not, and the rest of 1001 becomes 500 and 501.
std::vector<int> bubblePrices(int gold, const std::vector<int>& counts) {
  std::vector<int> out;
  if (gold <= 0 || counts.size() < 5) return out;
  static const int kFixed[] = {5000, 4000, 3000, 2000};
  int sum = 0;
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < counts[size_t(k)]; ++i)
      if (sum + kFixed[k] <= gold) out.push_back(kFixed[k]), sum += kFixed[k];
  const int rest = gold - sum;
  const int n = counts[4];
  if (rest > 0) {
    // No rest bubble in the table's row: one carries the rest, so nothing is lost.
    const int bubbles = std::max(1, std::min(n, rest));
    for (int i = 0; i < bubbles; ++i) out.push_back(rest / bubbles + (i == bubbles - 1 ? rest % bubbles : 0));
  }
  return out;
}

std::vector<int> coinPrices(int price) {
  price = std::max(0, price);
  std::vector<int> out(kCoinsPerBubble, price / kCoinsPerBubble);
  out.back() += price % kCoinsPerBubble;
  return out;
}

Collected collect(int gold, int rate, int clock, int paoGold, plat::DateTime now) {
  Collected c;
  rate = std::max(1, rate);
  c.paoGold = std::max(0, paoGold - gold);
  // A coin of 100 at rate 50 costs 120 s, so a clock of 600 drops to 480.
  const int s = clock - int(double(gold) * 60.0 / double(rate));
  if (s <= 0) {
    c.paoGold = 0;
    c.last = now;
    return c;
  }
  c.clock = s;
  c.last = now.addSeconds(-double(c.paoGold * 60 / rate));
  return c;
}

Hms split(int seconds) {
  seconds = std::max(0, seconds);
  return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

}  // namespace idle
