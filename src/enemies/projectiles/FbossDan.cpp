/*
 * Moves a blade in a straight line and strikes what it meets until flyStep() reports the end of
 * the flight or the crystal is hit. start() must run after _dir is set, because it turns the
 * picture to match.
 */
#include "enemies/projectiles/FbossDan.h"

#include <algorithm>

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "enemies/projectiles/straight_flight.h"

void FbossDan::start() {
  guaiIDList.clear();
  spm = battle::spawnMgr();
  xuanzh = CommonSet::VectorAngle360({1, 0}, _dir);
  obj().rotationZ = xuanzh;
}

bool FbossDan::inBox(Vector3 self, Vector3 unit) const {
  const bool left = _dir.x < 0;
  // The box is measured from a point 2 units behind the blade: at x = 0 flying left, from x = 2. A
  // _dir.x of zero counts as flying right.
  Vector3 ref = self + Vector3(left ? 2.f : -2.f, 0, 0);
  return CommonSet::ifInRange(unit, ref, !left, GameData::RangeType::juxing, 2.5f, 1.2f);
}

void FbossDan::update() {
  auto& o = obj();
  if (o.destroyRequested()) return;
  Vector3 p;
  if (!straightshot::flyStep(o, speed, _dir, p)) {
    o.destroy();
    return;
  }
  if (eng::SceneObject* sj = straightshot::crystalWithin(p, 0.3f)) {
    skillfx::strikeUnit(*sj, &o, args);
    // There is no return here, so units in the box are still struck in the frame that ends the
    // blade.
    o.destroy();
  }
  skillfx::forEachUnit([&](eng::SceneObject& u) {
    int id = u.instanceId();
    // The box covers a unit for several frames, so the id list is what limits it to one strike.
    if (inBox(p, u.position()) && std::find(guaiIDList.begin(), guaiIDList.end(), id) == guaiIDList.end()) {
      guaiIDList.push_back(id);
      skillfx::strikeUnit(u, &o, args);
    }
    return true;
  });
}
