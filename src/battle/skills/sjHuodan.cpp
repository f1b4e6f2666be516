/*
 * Moves by a fixed rate along _dir, ends outside the scene, and otherwise strikes the first
 * monster in list order that is nearer than touchDis.
 */
#include "battle/skills/sjHuodan.h"

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"

void sjHuodan::start() {
  touchDis = 0.5f;
  sm = battle::spawnMgr();
  xuanzh = CommonSet::VectorAngle360({1, 0}, _dir);
  obj().rotationZ = xuanzh;
}

void sjHuodan::update() {
  auto& o = obj();
  if (o.destroyRequested()) return;
  // The length of _dir scales the step: a unit vector gives 4.5 × 2.2 = 9.9 units per second.
  skillfx::MoveByVector2d(o, 4.5f, _dir);
  Vector3 p = o.position();
  if (!CommonSet::allInScene(p)) {
    o.destroy();
    return;
  }
  skillfx::forEachMonster([&](eng::SceneObject& m, GuaiCtrl&) {
    if (CommonSet::GetDistance(m.position(), p) >= touchDis) return true;
    skillfx::strikeMonster(m, &o, args);
    o.destroy();
    return false;
  });
}
