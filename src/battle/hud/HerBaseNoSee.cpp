/*
 * Checks for a press each update; without a parent, pam 1 still resumes time but hides nothing.
 */
#include "battle/hud/HerBaseNoSee.h"

#include "battle/hud/EffClick.h"
#include "engine/object.h"
#include "engine/world.h"

void HerBaseNoSee::update() {
  if (pressedOn(obj())) onPress();
}

void HerBaseNoSee::onPress() {
  if (pam != 0 && pam != 1) return;
  if (pam == 1) eng::world().setTimeScale(1);
  if (auto* p = obj().parent()) p->setActive(false);
}
