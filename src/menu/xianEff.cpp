/*
 * Animates a map line through localScale.y: startShine() arms the pulse and update() runs it until
 * the last turn disarms it.
 */
#include "menu/xianEff.h"

#include "engine/world.h"

void xianEff::start() {
  stScal = nowScal = obj().localScale;
  timer = 0;
  ifShan = false;
}

void xianEff::startShine(float /*speed*/, eng::Ref<eng::SceneObject> ring) {
  quan = ring;
  nowScal = obj().localScale;
  scSped = 6;
  ifShan = true;
}

void xianEff::showQuan(eng::Ref<eng::SceneObject> ring) {
  if (ring) ring->setActive(true);
}

void xianEff::update() {
  if (!ifShan) return;
  nowScal.y += scSped * eng::world().deltaTime();
  obj().localScale = nowScal;
  bool turned = false;
  // Testing the direction too prevents a second flip while the height is still past the limit.
  if (nowScal.y > 2 && scSped > 0) scSped = -scSped, turned = true;
  else if (nowScal.y < 0.51f && scSped < 0) scSped = -scSped, turned = true;
  if (!turned || ++timer < 6) return;
  nowScal.y = 1;
  obj().localScale = nowScal;
  timer = 0;
  ifShan = false;
  showQuan(quan);
}
