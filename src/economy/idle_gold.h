#pragma once
// Idle gold (pao: bubble; gua: idle): gold accumulates at R a minute on the
// network clock since SaveData::timePaoLast, for at most 12 hours, and is
// paid out by bubbles and their coins.
#include <vector>

#include "platform/datetime.h"

namespace idle {

constexpr int kMaxSeconds = 12 * 3600;
constexpr int kCoinsPerBubble = 5;

struct Stock {
  int gold = 0;      // the stock to show as bubbles
  int clock = 0;     // the clock in seconds (at most 12:00:00)
  bool running = false;
};

// The stock after `elapsed` seconds (distance either way) at `rate` a minute:
// over 12 h the full R x 720 with the clock stopped at 12:00:00; under 10 s
// nothing; otherwise R per whole minute with the clock running.
Stock stockAfter(double elapsedSeconds, int rate);

// The prices of the bubbles for `gold` from the five table counts (5000,
// 4000, 3000 and 2000 bubbles, then rest bubbles). Fixed bubbles that would
// pay more than the stock are left out; the rest is split exactly across the
// rest bubbles, the remainder to the last. The prices add up to `gold`
// (none when gold is 0); no price is negative.
std::vector<int> bubblePrices(int gold, const std::vector<int>& counts);

// What the five coins of a bubble pay: price / 5 each, the remainder to the
// last, so they add up to the price exactly.
std::vector<int> coinPrices(int price);

struct Collected {
  int clock = 0;        // the clock after taking the coin's minutes back
  int paoGold = 0;      // the stock still on the page
  plat::DateTime last;  // the new timePaoLast
};
// An arriving coin worth `gold`: the clock loses gold x 60 / R seconds and
// timePaoLast moves to the remaining stock's minutes before now.
Collected collect(int gold, int rate, int clock, int paoGold, plat::DateTime now);

// "HH", "MM", "SS" of a clock in seconds.
struct Hms { int h, m, s; };
Hms split(int seconds);

}  // namespace idle
