#include "tutorial/PanelCryup.h"

#include <algorithm>

#include "battle/crystal/ShuijingManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/CamManager.h"
#include "data/SingtonData.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "tutorial/PinOver.h"
#include "tutorial/teach_ui.h"

using teach::show;

// step starts at 1 with the object: a tap may come before this first update.
void PanelCryup::start() { teach::pauseGame(); }

void PanelCryup::dobyStep() {
  ShuijingManager* sj = battle::crystal();
  if (step == 1) {
    if (sj) sj->teachShowCry();
    // The ring (and its hand) goes onto the menu's upgrade button itself,
    // wherever the screen size puts it, so the tap it asks for is the upgrade.
    if (auto* q = quan.get()) {
      quanAt_ = q->localPosition;
      auto* pin = q->get<PinOver>() ? q->get<PinOver>() : q->add<PinOver>();
      if (sj) pin->target = sj->cry_up;
      pin->update();
    }
    show(hero, false);
    show(bg, false);
    show(Txt, false);
    step = 2;
    return;
  }
  if (sj) sj->teachUpCry();
  SingtonData::getInstance().mysaveData.ifTeach6 = false;
  teach::resumeGame();
  show(hero, true);
  show(bg, true);
  show(Txt, true);
  if (auto* q = quan.get()) {
    if (auto* pin = q->get<PinOver>()) pin->target = {};
    q->localPosition = quanAt_;
  }
  obj().setActive(false);
  step = 1;
}

void PanelCryup::fitSpeech() {
  eng::SceneObject* b = bg.get();
  eng::SceneObject* h = hero.get();
  if (!b || !h) return;
  if (!speechAtKept_) {
    bgAt_ = b->localPosition, heroAt_ = h->localPosition;
    speechAtKept_ = true;
  }
  b->localPosition = bgAt_, h->localPosition = heroAt_;
  // In canvas units: the screen, less a margin, between the bars.
  eng::World& w = eng::world();
  const float k = eng::canvasScaleFor(w);
  const eng::Vec2 size = eng::canvasSize(w);
  constexpr float kMargin = 8;
  const float minX = kMargin, maxX = size.x - kMargin;
  const float minY = CamManager::kBottomBar + kMargin, maxY = size.y - CamManager::kTopBar - kMargin;
  const eng::Rect rb = b->screenRect(), rh = h->screenRect();
  const float x1 = std::min(rb.x, rh.x) / k, x2 = std::max(rb.x + rb.w, rh.x + rh.w) / k;
  const float y1 = std::min(rb.y, rh.y) / k, y2 = std::max(rb.y + rb.h, rh.y + rh.h) / k;
  auto shift = [](float lo, float hi, float min, float max) {
    if (lo < min) return min - lo;
    if (hi > max) return std::max(max - hi, min - lo);  // too tall for the room: its top stays in sight
    return 0.0f;
  };
  const eng::Vec3 d{shift(x1, x2, minX, maxX), shift(y1, y2, minY, maxY), 0};
  b->localPosition = bgAt_ + d;
  h->localPosition = heroAt_ + d;
}
