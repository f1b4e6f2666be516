#pragma once
// Monster lookups and hits the hero side's own objects share (the dragons,
// the iron giant, Yuangu and their projectiles).
#include <functional>

#include "battle/records/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/object.h"

class GuaiBase;

namespace heroes {

// The monster of a live-list entry whose object still exists, else null.
GuaiBase* monsterOf(const eng::Ref<eng::SceneObject>& o);
// Walks a copy of the live-monster list in order (a hit may change the list);
// stop by returning false.
void forEachMonster(const std::function<bool(eng::SceneObject&, GuaiBase&)>& fn);
// The nearest monster that is alive, above ground and inside the battle
// rectangle (closer than 100), with its distance; null when none.
eng::SceneObject* nearestMonster(Vector3 from, float& distance);
// A hero-side hit through the monster's damage entry.
void strike(eng::SceneObject& monster, eng::SceneObject* sender, const AttackArgsPtr& e);
// Moves at most maxStep from `from` towards `to`, landing on it exactly.
Vector2 moveTowards(Vector2 from, Vector2 to, float maxStep);
// The same hit record at another position (the vortex and balls re-aim theirs).
AttackArgsPtr recordAt(const AttackArgsPtr& e, Vector3 pos);

}  // namespace heroes
