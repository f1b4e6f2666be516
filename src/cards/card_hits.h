#pragma once
// Card hits on monsters: one pass over a snapshot of the live monsters.
#include <functional>

#include "battle/records/CardEventArgs.h"
#include "data/Vec.h"

namespace eng { class SceneObject; }

namespace cards {

// Every live monster within `radius` (2D) of centre that `pick` accepts (all
// when empty) receives the card hit through its damage entry; returns the hits.
int hitAround(eng::SceneObject* sender, Vector3 centre, float radius, const CardArgsPtr& args,
              const std::function<bool(eng::SceneObject&)>& pick = {});
// The monster's damage entry, or nothing when it has none.
void hitOne(eng::SceneObject* sender, eng::SceneObject& monster, const CardArgsPtr& args);

}  // namespace cards
