/*
 * Splits a count of seconds into two texts, so 125 shows as 02 and 05 and a negative count as 00
 * and 00.
 */
#include "economy/countdown_text.h"

#include <algorithm>
#include <string>

#include "economy/shop_look.h"
#include "engine/ui.h"
#include "engine/ui_refs.h"

namespace {
using eng::refs::setText;
}  // namespace

namespace econ {

void showMinSec(const eng::Ref<eng::SceneObject>& fen, const eng::Ref<eng::SceneObject>& miao, int secondsLeft) {
  const int s = std::max(secondsLeft, 0);
  setText(fen, shop::two(s / 60));
  setText(miao, shop::two(s % 60));
}

}  // namespace econ
