/*
 * Flies a wave along a fixed heading and strikes the monsters that come within touchDis of it. The
 * heading is the sum of initSet()'s angle and start()'s aim, both added to the rotation, so either
 * may come first.
 */
#include "battle/skills/DiboCtrl.h"

#include <algorithm>

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "enemies/GuaiCtrl.h"

void DiboCtrl::start() {
  spm = battle::spawnMgr();
  moveSpeed = 15;
  touchDis = 1;
  // Without a target (a delayed wave whose monster is gone) it keeps its heading.
  if (auto* t = targetObj.get(); t && !t->destroyRequested()) {
    // Aimed only once: from rotation 0, a bearing of 30 with initSet(15) gives a heading of 45.
    startAngl = CommonSet::getAngle(obj().position(), t->position());
    obj().rotationZ += startAngl;
  }
  step = 1;
}

void DiboCtrl::update() {
  auto& o = obj();
  if (o.destroyRequested()) return;
  if (step == 1) {
    skillfx::moveForward(o, moveSpeed * skillfx::dt());
    Vector3 p = o.position();
    skillfx::forEachMonster([&](eng::SceneObject& m, GuaiCtrl&) {
      int id = m.instanceId();
      // A monster stays in reach for several frames; the id list keeps it from being struck again
      // in each.
      if (CommonSet::GetDistance(m.position(), p) < touchDis &&
          std::find(guaiIDList.begin(), guaiIDList.end(), id) == guaiIDList.end()) {
        guaiIDList.push_back(id);
        skillfx::strikeMonster(m, &o, args);
      }
      return true;
    });
  }
  if (!CommonSet::allInScene(o.position())) o.destroy();
}

void DiboCtrl::initSet(float angl) {
  circleAngle = angl;
  obj().rotationZ += angl;
}
