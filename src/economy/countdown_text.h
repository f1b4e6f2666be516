#pragma once
// The countdown the economy screens show in two number texts: minutes and
// seconds, two digits each. A countdown that has run out shows 00:00.
#include "engine/object.h"

namespace econ {

// Writes the seconds left into the first text under fen and under miao
// (nothing for an empty handle).
void showMinSec(const eng::Ref<eng::SceneObject>& fen, const eng::Ref<eng::SceneObject>& miao, int secondsLeft);

}  // namespace econ
