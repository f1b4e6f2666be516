// The level-4 crystal's bolt: the copy of effect 14 takes its target and hit record.
#include "battle/crystal/ShuijingManager.h"
#include "battle/skills/zidan_crystl.h"
#include "engine/object.h"
#include "heroes/base/unit_common.h"

void ShuijingManager::aimBolt(eng::SceneObject* bolt, ObjRef target, AttackArgsPtr args) {
  if (!bolt) return;
  auto* z = bolt->get<zidan_crystl>();
  if (!z) z = bolt->add<zidan_crystl>();
  z->targetObj = target;
  if (args) units::countShot(args->hType);
  z->args = std::move(args);
}
