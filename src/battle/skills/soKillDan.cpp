/*
 * Aims once, in start, at where the target stands then, and keeps that line. A target that moves
 * away can be missed, and the shot then flies on until it leaves the scene.
 */
#include "battle/skills/soKillDan.h"

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"

void soKillDan::start() {
  spm = battle::spawnMgr();
  moveSpeed = 15;
  touchDis = 1;
  if (auto* t = targetObj.get(); t && !t->destroyRequested()) {
    destination = t->position();
    startAngl = CommonSet::getAngle(obj().position(), destination);
    // Added to the present rotation, so a turn given through initSet stays as an offset to the
    // aim.
    obj().rotationZ += startAngl;
  }
}

void soKillDan::update() {
  auto& o = obj();
  if (o.destroyRequested()) return;
  skillfx::moveForward(o, moveSpeed * skillfx::dt());
  if (auto* t = targetObj.get(); t && !t->destroyRequested() &&
      CommonSet::GetDistance(t->position(), o.position()) < touchDis) {
    skillfx::strikeMonster(*t, &o, args);
    o.destroy();
    return;
  }
  if (!CommonSet::allInScene(o.position())) o.destroy();
}

void soKillDan::initSet(float angl) {
  obj().rotationZ += angl;
}
