#include "battle/skills/zidan_crystl.h"

#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"

void zidan_crystl::start() {
  moveSpeed = 7.2f;
  circleAngle = float(CommonSet::getRandInt(10, 19));
  if (!skillfx::monsterOf(targetObj)) {
    obj().destroy();
    return;
  }
  destination = targetObj->position();
}

void zidan_crystl::update() {
  if (obj().destroyRequested()) return;
  if (!skillfx::monsterOf(targetObj)) {
    obj().destroy();
    return;
  }
  destination = targetObj->position();
  float d = skillfx::homingStep(obj(), destination, moveSpeed, circleAngle, 10, 11);
  if (d < 0.5f) {
    skillfx::strikeMonster(*targetObj.get(), &obj(), args);
    obj().destroy();
  }
}
