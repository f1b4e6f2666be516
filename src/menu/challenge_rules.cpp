/*
 * Decides when the daily challenges reopen, resets their states in the save and maps a state to
 * its button's action.
 */
#include "menu/challenge_rules.h"

#include "data/CommonSet.h"
#include "data/SaveData.h"

namespace menu {

bool challengeDayDue(const std::string& stamp, plat::DateTime now) {
  if (stamp.empty() || !CommonSet::stampReadable(stamp)) return true;  // a corrupt stamp reads as due
  return CommonSet::DateDiff2(CommonSet::GetTime(stamp), now).hours() / 24 >= 1;
}

// Points into the save itself, so writing through it changes the state.
int* challengeState(SaveData& s, int n) {
  int* st[4] = {&s.stateTz1, &s.stateTz2, &s.stateTz3, &s.stateTz4};
  return n >= 1 && n <= 4 ? st[n - 1] : nullptr;
}

void resetChallenges(SaveData& s, plat::DateTime now) {
  s.timeDayTz = CommonSet::GetTimeStamp(CommonSet::dayBoundary(now));
  s.stateTz1 = 1;
  // States 2, 3 and 4 go back to 1, while 0 stays locked.
  for (int n = 2; n <= 4; ++n)
    if (int* st = challengeState(s, n); *st != 0) *st = 1;
}

ChallengeTap challengeTap(int state) {
  if (state == 1 || state == 3) return ChallengeTap::OpenPanel;
  if (state == 2) return ChallengeTap::ClaimSweep;
  return ChallengeTap::Nothing;
}

}  // namespace menu
