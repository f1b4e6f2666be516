#include "enemies/projectiles/danTegong.h"

#include "battle/EffectManager.h"
#include "battle/SpawnManager.h"
#include "battle/battle_access.h"
#include "battle/zidan_crystl_shared.h"
#include "data/CommonSet.h"

void danTegong::start() {
  spm = battle::spawnMgr();
  effm = battle::effects();
  xuanzh = CommonSet::VectorAngle360({-1, 0}, _dir);
  obj().rotationZ = xuanzh;
}

void danTegong::update() {
  auto& o = obj();
  if (o.destroyRequested()) return;
  skillfx::MoveByVector2d(o, speed, _dir);
  Vector3 p = o.position();
  if (!CommonSet::allInScene(p)) {
    o.destroy();
    return;
  }
  if (auto* sj = skillfx::crystalObj(); sj && CommonSet::GetDistance(sj->position(), p) < 0.6f) {
    skillfx::strikeUnit(*sj, &o, args);
    skillfx::effect2(20, nullptr, {p.x, p.y, -7});
    o.destroy();
  }
}
