#pragma once
// The flight the straight enemy shots share: a step along their direction
// until they leave the field, and the crystal coming within reach.
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"

namespace straightshot {

// One step along dir; false when it took the shot off the field. p is where it is now.
inline bool flyStep(eng::SceneObject& o, float speed, Vector2 dir, Vector3& p) {
  skillfx::MoveByVector2d(o, speed, dir);
  p = o.position();
  return CommonSet::allInScene(p);
}

// The crystal when it stands closer than reach to p, else null.
inline eng::SceneObject* crystalWithin(Vector3 p, float reach) {
  eng::SceneObject* sj = skillfx::crystalObj();
  return sj && CommonSet::GetDistance(sj->position(), p) < reach ? sj : nullptr;
}

}  // namespace straightshot
