/*
 * Flies a bolt along the _dir given at launch and tests it against the crystal alone, so units in
 * its path neither stop it nor take damage. _dir must be set before start(), which turns the
 * picture to it.
 */
#include "enemies/projectiles/danTegong.h"

#include "battle/effects/EffectManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "enemies/projectiles/straight_flight.h"

void danTegong::start() {
  spm = battle::spawnMgr();
  effm = battle::effects();
  xuanzh = CommonSet::VectorAngle360({-1, 0}, _dir);
  obj().rotationZ = xuanzh;
}

void danTegong::update() {
  auto& o = obj();
  if (o.destroyRequested()) return;
  Vector3 p;
  if (!straightshot::flyStep(o, speed, _dir, p)) {
    o.destroy();
    return;
  }
  if (eng::SceneObject* sj = straightshot::crystalWithin(p, 0.6f)) {
    skillfx::strikeUnit(*sj, &o, args);
    skillfx::effect2(20, nullptr, {p.x, p.y, -7});
    o.destroy();
  }
}
