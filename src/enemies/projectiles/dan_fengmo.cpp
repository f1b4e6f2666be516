/*
 * Flies a blade that no hit can stop; only flyStep() returning false removes it. The crystal and
 * the units go through the same once() test and share one id list.
 */
#include "enemies/projectiles/dan_fengmo.h"

#include <algorithm>

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "enemies/projectiles/straight_flight.h"

void dan_fengmo::start() {
  spm = battle::spawnMgr();
  lsDamId.clear();
  xuanzh = CommonSet::VectorAngle360({1, 0}, _dir);
  obj().rotationZ = xuanzh;
}

void dan_fengmo::update() {
  auto& o = obj();
  if (o.destroyRequested()) return;
  Vector3 p;
  if (!straightshot::flyStep(o, speed, _dir, p)) {
    o.destroy();
    return;
  }
  auto once = [&](eng::SceneObject& t, float reach) {
    int id = t.instanceId();
    // A target at exactly the reach is missed. Distance is tested before the list, so an id is
    // stored only when a strike follows.
    if (CommonSet::GetDistance(t.position(), p) >= reach) return;
    if (std::find(lsDamId.begin(), lsDamId.end(), id) != lsDamId.end()) return;
    lsDamId.push_back(id);
    skillfx::strikeUnit(t, &o, args);
  };
  if (auto* sj = skillfx::crystalObj()) once(*sj, 1.2f);
  skillfx::forEachUnit([&](eng::SceneObject& u) {
    once(u, 0.5f);
    return true;
  });
}
