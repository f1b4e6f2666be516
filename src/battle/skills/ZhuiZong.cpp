/*
 * Steers a shot at one monster through a small state machine, one step per frame. Chasing turns to
 * searching when the target is lost or dead; a search leads either to retaking a new target or to
 * flying on towards the last aim point. Arrival strikes and destroys the shot, and without a
 * target it goes once it leaves the field.
 */
#include "battle/skills/ZhuiZong.h"

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "enemies/GuaiCtrl.h"

void ZhuiZong::start() {
  spm = battle::spawnMgr();
  moveSpeed = 6.6f;
  float r = float(CommonSet::getRandInt(20, 69));
  // Starts the shot off to either side of its heading, by a random 20 to 69.
  circleAngle = CommonSet::byPersent(50) ? -r : r;
  obj().rotationZ += circleAngle;
  if (skillfx::monsterOf(targetObj)) {
    destination = targetObj->position();
    startAngl = CommonSet::getAngle(obj().position(), destination);
    step = 1;
  } else {
    step = 2;
  }
}

void ZhuiZong::update() {
  if (obj().destroyRequested()) return;
  auto& o = obj();
  switch (step) {
    case 1: {
      auto* g = skillfx::monsterOf(targetObj);
      if (!g || g->_life_now <= 0) {
        step = 2;
        return;
      }
      destination = targetObj->position();
      float a = CommonSet::getAngle(o.position(), destination);
      // The bearing is compared with the one at the time of taking the target. With startAngl 40,
      // a bearing of 41 gives -113 and one of 42 gives 144.
      float turn = a < startAngl + 1.1f ? -113.f : 144.f;
      if (skillfx::homingStep(o, destination, moveSpeed, circleAngle, 22, turn) < 1.1f) {
        skillfx::strikeMonster(*targetObj.get(), &o, args);
        o.destroy();
      }
      return;
    }
    case 2: {
      // Cleared first, so a search that finds nothing leaves it empty and leads to step 4.
      targetObj = nullptr;
      skillfx::forEachMonster([&](eng::SceneObject& m, GuaiCtrl& g) {
        if (!CommonSet::inScene(m.position()) || g._life_now <= 0) return true;
        targetObj = m.ref();
        return false;
      });
      step = targetObj ? 3 : 4;
      return;
    }
    case 3:
      if (!skillfx::monsterOf(targetObj)) {
        step = 2;
        return;
      }
      circleAngle = 0;
      destination = targetObj->position();
      startAngl = CommonSet::getAngle(o.position(), destination);
      step = 1;
      return;
    case 4: {
      float a = CommonSet::getAngle(o.position(), destination);
      float turn = a < startAngl + 1.1f ? -113.f : 111.f;
      if (skillfx::homingStep(o, destination, moveSpeed, circleAngle, 22, turn) < 1.1f) step = 5;
      if (!CommonSet::inScene(o.position())) o.destroy();
      return;
    }
    case 5:
      skillfx::moveForward(o, moveSpeed * skillfx::dt());
      if (!CommonSet::inScene(o.position())) o.destroy();
      return;
    default:
      return;
  }
}
