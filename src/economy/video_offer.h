#pragma once
// The shape every rewarded-video offer with a daily count shares: the tap that
// asks for the video, and the counting that its reward starts with.
#include <functional>

#include "data/QiyData.h"

namespace videoOffer {

// Asks for the rewarded video `type`. A save without ads is granted at once by
// `grant`; otherwise the video plays when one is ready and the reward handler
// registered for `type` grants when it ends.
void ask(int type, const std::function<void()>& grant);

// Counts one watch of the offer `q` and starts its cooldown now, with the
// reward sound. False, changing nothing, once `limit` watches are used today.
bool count(QiyData& q, int limit);

}  // namespace videoOffer
