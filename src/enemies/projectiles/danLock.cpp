/*
 * Chases a unit by reading its position anew each frame, and strikes once when homingStep()
 * returns less than 0.5. If the unit is lost on the way, the bolt vanishes without a strike.
 */
#include "enemies/projectiles/danLock.h"

#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"

namespace {
eng::SceneObject* live(const eng::Ref<eng::SceneObject>& r) {
  auto* o = r.get();
  return o && !o->destroyRequested() ? o : nullptr;
}
}  // namespace

void danLock::start() {
  moveSpeed = 6.2f;
  circleAngle = float(CommonSet::getRandInt(5, 12));
  obj().rotationZ += circleAngle;
  auto* t = live(targetObj);
  // A bolt fired with no locked unit has an empty targetObj and ends here, before it flies.
  if (!t) {
    obj().destroy();
    return;
  }
  destination = t->position();
}

void danLock::update() {
  auto& o = obj();
  if (o.destroyRequested()) return;
  auto* t = live(targetObj);
  if (!t) {
    o.destroy();
    return;
  }
  destination = t->position();
  targetAngle = skillfx::aimRotation(o.position(), destination) - 90;
  if (skillfx::homingStep(o, destination, moveSpeed, circleAngle, 5, 15) < 0.5f) {
    skillfx::strikeUnit(*t, &o, args);
    o.destroy();
  }
}
