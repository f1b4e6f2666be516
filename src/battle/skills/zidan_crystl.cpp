/*
 * Chases the target's current position with a speed and weave angle that grow each frame. Closer
 * than 0.5 units it strikes, adds the result to the tally and removes itself; if the target is
 * gone or no longer a monster, it ends without a hit.
 */
#include "battle/skills/zidan_crystl.h"

#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "enemies/GuaiBase.h"
#include "heroes/base/unit_common.h"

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
    eng::SceneObject& monster = *targetObj.get();
    auto* g = monster.get<GuaiBase>();
    // Read before the strike, so hitting a monster already at zero life counts as a hit but not as
    // a kill.
    const bool wasAlive = g && g->_life_now > 0;
    skillfx::strikeMonster(monster, &obj(), args);
    // Turrets, towers and the crystal fire these: their hits count like any shot's.
    if (args) {
      units::ShotCount& c = units::tally()[args->hType];
      ++c.hits;
      if (wasAlive && g->_life_now <= 0) ++c.kills;
    }
    obj().destroy();
  }
}
