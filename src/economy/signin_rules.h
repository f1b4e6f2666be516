#pragma once
// The 28-day sign-in cycle (qian: sign-in) on the network clock. Day 1 runs
// from the cycle's first 06:00 to the next; past days left unclaimed are
// missed and can be made up.
#include <optional>

#include "platform/datetime.h"

struct SaveData;

namespace signin {

constexpr int kDays = 28;
enum DayState { NotYet = 0, Missed = 1, Claimed = 2 };

// The day of the cycle for `now`: whole hours between the start and now, in
// either direction, / 24 + 1.
int dayNumber(const plat::DateTime& start, plat::DateTime now);

struct Today {
  int day = 0;             // 1 to 28; 0 when there is no valid time
  bool claimable = false;  // today's entry is not claimed yet
};

// The refresh: starts the cycle on first use and again from day 29, marks
// earlier unclaimed days missed. Without a valid network time (`now` empty)
// nothing changes and nothing is claimable.
// Returns whether the record changed (the caller saves).
bool refresh(SaveData& s, std::optional<plat::DateTime> now, Today& today);

// Grants the reward of `day` (doubled when `doubled`) and marks it claimed.
// Does not save. A day outside 1-28 or already claimed grants nothing.
bool claimDay(SaveData& s, int day, bool doubled);

// The reward of one sign-in item (ids 1-7; 6 grants nothing). Does not save.
void grantItem(SaveData& s, int item, int count, bool doubled);

}  // namespace signin
