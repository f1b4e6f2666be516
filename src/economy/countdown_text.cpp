#include "economy/countdown_text.h"

#include <algorithm>
#include <string>

#include "economy/shop_look.h"
#include "engine/ui.h"

namespace {
void setText(const eng::Ref<eng::SceneObject>& o, const std::string& s) {
  if (auto* t = o ? o->getInChildren<eng::Text>(true) : nullptr) t->text = s;
}
}  // namespace

namespace econ {

void showMinSec(const eng::Ref<eng::SceneObject>& fen, const eng::Ref<eng::SceneObject>& miao, int secondsLeft) {
  const int s = std::max(secondsLeft, 0);
  setText(fen, shop::two(s / 60));
  setText(miao, shop::two(s % 60));
}

}  // namespace econ
