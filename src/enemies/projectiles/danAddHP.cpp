/*
 * Steers a healing shot by stepping along _dir and then aiming again at the target's present
 * position, so the first step uses the direction set at launch. It vanishes without healing if the
 * target is gone or has no life left, or if it leaves the scene.
 */
#include "enemies/projectiles/danAddHP.h"

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "enemies/GuaiCtrl.h"

void danAddHP::start() {
  touchDis = 0.6f;
  sm = battle::spawnMgr();
  xuanzh = CommonSet::VectorAngle360({-1, 0}, _dir);
  obj().rotationZ = xuanzh;
}

void danAddHP::update() {
  auto& o = obj();
  if (o.destroyRequested()) return;
  skillfx::MoveByVector2d(o, 5, _dir);
  auto* g = skillfx::monsterOf(target);
  if (!g || g->_life_now <= 0) {
    o.destroy();
    return;
  }
  Vector3 p = o.position();
  _dir = CommonSet::getDir(p, target->position());
  if (!CommonSet::allInScene(p)) {
    o.destroy();
    return;
  }
  const auto own = args ? args->gt : GameData::GuaiType::HuomoXue;
  skillfx::forEachMonster([&](eng::SceneObject& m, GuaiCtrl& mg) {
    // Monsters of the shooter's own kind are passed over, even when one of them is the target.
    if (mg._gt == own || CommonSet::GetDistance(m.position(), p) >= touchDis) return true;
    mg.beAddHp();
    o.destroy();
    // Returning false ends the walk, so one shot heals one monster.
    return false;
  });
}
