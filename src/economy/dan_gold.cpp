/*
 * Steers a coin along a curve to the gold counter and pays when it gets there. start fixes the
 * target and a random bend; update turns the coin, moves it and tests for arrival, then pays,
 * refreshes the title and destroys the coin.
 */
#include "economy/dan_gold.h"

#include <cmath>

#include "battle/effects/AudioManager.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "engine/world.h"
#include "menu/UISetting.h"
#include "platform/random.h"

namespace {
constexpr float kDeg = 3.14159265f / 180.0f;
}

eng::Vec3 dan_gold::counterOnPage(const eng::SceneObject& page) {
  const UISetting* ui = nullptr;
  if (auto* c = eng::world().find("Canvas")) ui = c->get<UISetting>();
  const eng::SceneObject* counter = ui ? ui->outGold.get() : nullptr;
  const eng::Rect r = page.screenRect();
  if (!counter || r.w <= 0 || page.size.x <= 0) return {100, 1000, 0};
  // A page 2000 units wide drawn over 1000 pixels gives 0.5, so a counter 300 pixels from its left
  // edge lies at 600 units.
  const float k = r.w / page.size.x;  // pixels per page unit
  const eng::Vec2 c = counter->screenRect().center();
  return {(c.x - r.x) / k, (c.y - r.y) / k, 0};
}

void dan_gold::start() {
  if (auto* c = eng::world().find("Canvas")) uiset = c->get<UISetting>()->ref<UISetting>();
  moveSpeed = 9.2f;
  circleAngle = float(plat::randomRange(10, 19));
  if (plat::randomRange(0, 100) < 51) circleAngle = -circleAngle;
  obj().rotationZ += circleAngle;
  if (auto* page = obj().parent()) endpos = counterOnPage(*page);
  destination = endpos;
  side_ = obj().localPosition.x < endpos.x ? -1.0f : 1.0f;
  ifStart = true;
}

void dan_gold::update() {
  if (!ifStart) return;
  const float dt = eng::world().deltaTime();
  moveSpeed += 10 * dt;
  // The bend grows steadily: a negative one shrinks to zero and then turns positive, -11 reaching
  // 0 after one second.
  circleAngle += 11 * dt;
  eng::Vec3 p = obj().localPosition;
  const float dx = destination.x - p.x, dy = destination.y - p.y;
  // Right axis towards the counter, then turned by the curve's angle.
  const float z = std::atan2(dy, dx) / kDeg + circleAngle;
  obj().rotationZ = z;
  // The page is 2000 units wide: a coin crosses it in about three seconds.
  const float step = moveSpeed * dt * 60;
  p.x += std::cos(z * kDeg) * step;
  p.y += std::sin(z * kDeg) * step;
  obj().localPosition = p;
  // side_ is -1 for a coin from the left, so at 30 units past the counter the product is -30 and
  // the coin counts as arrived, even if it missed the radius.
  if (std::hypot(endpos.x - p.x, endpos.y - p.y) <= 25.5f || (p.x - endpos.x) * side_ < 0) {
    ifStart = false;
    if (auto* o = eng::world().findWithTag(GameData::tagAudio))
      if (auto* a = o->get<AudioManager>()) a->playEffct(38);
    SingtonData& sd = SingtonData::getInstance();
    // Paying does not depend on uiset; only the title refresh and udTimeSemp do.
    if (price > 0) sd.mysaveData.setGold(price);
    if (UISetting* ui = uiset.get()) {
      ui->updateTitle();
      if (price > 0) ui->udTimeSemp(price);
    }
    eng::world().destroy(&obj());
  }
}
