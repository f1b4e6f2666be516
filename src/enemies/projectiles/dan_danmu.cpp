/*
 * Flies a bullet straight until it leaves its flight, reaches the crystal or comes within 0.3 of a
 * unit. destroy() does not end the method, so the frame of the hit runs to its end; the
 * destroyRequested() check at the top keeps later updates from striking again.
 */
#include "enemies/projectiles/dan_danmu.h"

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "enemies/projectiles/straight_flight.h"
#include "platform/log.h"

void dan_danmu::start() {
  spm = battle::spawnMgr();
  xuanzh = CommonSet::VectorAngle360({1, 0}, _dir);
  obj().rotationZ = xuanzh;
}

void dan_danmu::update() {
  auto& o = obj();
  if (o.destroyRequested()) return;
  Vector3 p;
  if (!straightshot::flyStep(o, speed, _dir, p)) {
    plat::logDebug("danmu destroy", _dir.x, ",", _dir.y);
    o.destroy();
    return;
  }
  if (eng::SceneObject* sj = straightshot::crystalWithin(p, 0.3f)) {
    skillfx::strikeUnit(*sj, &o, args);
    o.destroy();
  }
  // Every unit within reach this frame is struck before the bullet goes.
  skillfx::forEachUnit([&](eng::SceneObject& u) {
    if (CommonSet::GetDistance(u.position(), p) < 0.3f) {
      skillfx::strikeUnit(u, &o, args);
      o.destroy();
    }
    // Returning true keeps the walk going after a hit, so two units standing together are both
    // struck.
    return true;
  });
}
