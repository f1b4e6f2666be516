#pragma once
// The four daily challenges' states (0 locked, 1 open today, 2 won today,
// 3 extra sweep claimed, 4 done for today) and their daily reset.
#include <string>

#include "platform/datetime.h"

struct SaveData;

namespace menu {

// The reset is due for an empty or unreadable stamp, or once the device
// clock is 24 hours or more from it (either way).
bool challengeDayDue(const std::string& stamp, plat::DateTime now);
// Stores the latest 06:00 and reopens every challenge that is not locked
// (challenge 1 is never locked). Does not save.
void resetChallenges(SaveData& s, plat::DateTime now);
// The state of challenge n (1 to 4), or null.
int* challengeState(SaveData& s, int n);

// What a challenge button does in a state.
enum class ChallengeTap { Nothing, OpenPanel, ClaimSweep };
ChallengeTap challengeTap(int state);

}  // namespace menu
