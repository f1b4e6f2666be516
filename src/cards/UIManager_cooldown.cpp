// The six cooldown overlays: the hero skill buttons (1-3) and the card slots (4-6).
#include "battle/hud/UIManager.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {
// Points at the UIManager members of one overlay, so the same code serves all six. It owns nothing
// and is built afresh for each call.
struct Overlay {
  UIManager::ObjRef* fill;
  UIManager::ObjRef* hide;  // null: the fill's parent
  bool* running;
  float* timer;
  float* cd;
};

// Card slot n uses overlay 3 + n, so slot 2 is 5. Numbers outside 1 to 6 give null pointers, so a
// caller with an unchecked number must test fill before using the rest.
Overlay overlayOf(UIManager& u, int which) {
  switch (which) {
    case 1: return {&u.skBtn_per_1, nullptr, &u.ifStart_sk1, &u.timer_1, &u.cd_1};
    case 2: return {&u.skBtn_per_2, nullptr, &u.ifStart_sk2, &u.timer_2, &u.cd_2};
    case 3: return {&u.skBtn_per_3, nullptr, &u.ifStart_sk3, &u.timer_3, &u.cd_3};
    case 4: return {&u.cardBtn_per_1, &u.cb_p1_fu, &u.ifStart_card1, &u.timer_4, &u.cd_4};
    case 5: return {&u.cardBtn_per_2, &u.cb_p2_fu, &u.ifStart_card2, &u.timer_5, &u.cd_5};
    case 6: return {&u.cardBtn_per_3, &u.cb_p3_fu, &u.ifStart_card3, &u.timer_6, &u.cd_6};
    default: return {nullptr, nullptr, nullptr, nullptr, nullptr};
  }
}

void setFill(const UIManager::ObjRef& o, float f) {
  if (auto* im = o ? o->get<eng::Image>() : nullptr) im->fillAmount = f;
}

// Also clears the running flag, so handSk_cd_show() skips the overlay until the next startTimer().
void hideOverlay(const Overlay& ov) {
  *ov.running = false;
  *ov.timer = 0;
  setFill(*ov.fill, 0);
  eng::SceneObject* h = ov.hide ? ov.hide->get() : (*ov.fill ? (*ov.fill)->parent() : nullptr);
  if (h) h->setActive(false);
}
}  // namespace

// Restarts a running overlay from full; a length of zero, below zero or NaN hides it instead.
void UIManager::startTimer(int which, float cdTime) {
  Overlay ov = overlayOf(*this, which);
  if (!ov.fill) return;
  if (!(cdTime > 0)) {  // no length: nothing to count down, and no 0/0 fill
    hideOverlay(ov);
    return;
  }
  *ov.cd = cdTime;
  *ov.timer = cdTime;
  *ov.running = true;
  setFill(*ov.fill, 1);
  if (*ov.fill && (*ov.fill)->parent()) (*ov.fill)->parent()->setActive(true);
}

void UIManager::handSk_cd_show() {
  const float dt = eng::world().deltaTime();
  for (int i = 1; i <= 6; ++i) {
    Overlay ov = overlayOf(*this, i);
    // No null test is needed here, as 1 to 6 all have an entry.
    if (!*ov.running) continue;
    *ov.timer -= dt;
    if (*ov.timer < 0) {
      hideOverlay(ov);
      continue;
    }
    // startTimer() sets the running flag together with a cd above zero, so the division holds:
    // 0.25 s left of 1 s draws a quarter.
    setFill(*ov.fill, *ov.timer / *ov.cd);
  }
}

float UIManager::overlayFill(int which) const {
  // The cast serves overlayOf(), which takes a mutable reference; nothing is written here.
  Overlay ov = overlayOf(const_cast<UIManager&>(*this), which);
  if (!ov.fill || !*ov.running || !*ov.fill) return 0;
  auto* im = (*ov.fill)->get<eng::Image>();
  return im ? im->fillAmount : 0;
}
