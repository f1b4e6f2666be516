#pragma once
// The one place goods reach the save record. Every screen that hands out
// goods (drops, sweeps, shop, boxes, wishes, supply, sign-in) grants through
// here, then saves once itself.
#include "data/goodData.h"

namespace goods {

// Adds one goods entry (ids 1-12, 15, 16) to the save record without saving.
// Returns false for an id nothing grants (13, 14, anything else).
bool grant(const goodData& gd);

// The entry can be granted in full: a known id, a sub id its list has and a
// count that is not negative. What cannot be granted is not sold.
bool grantable(const goodData& gd);

}  // namespace goods
