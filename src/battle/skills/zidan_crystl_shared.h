#pragma once
// What every skill object and projectile shares: the homing flight, the walk
// over the live monsters and units, hit delivery, creation from effect ids
// with our own templates as the fallback.
#include <functional>
#include <string>

#include "battle/records/AttackEventArgs.h"
#include "battle/records/EnemyAttackEventArgs.h"
#include "data/Vec.h"
#include "engine/object.h"

class GuaiCtrl;
class HeroBase;

namespace skillfx {

float dt();

// One frame of the homing flight towards `aim`: speed and weave angle grow,
// the object's x axis points at the aim point turned by circleAngle, then it
// moves along it. Returns the 2D distance to the aim point after the move.
float homingStep(eng::SceneObject& o, Vector3 aim, float& moveSpeed, float& circleAngle, float accel,
                 float turnRate);
// The rotation that points the x axis at (dx, dy).
float aimRotation(Vector3 from, Vector3 to);
// Moves along the object's own x axis.
void moveForward(eng::SceneObject& o, float distance);
// Straight movers: world step by dir × speed × dt × 2.2.
void MoveByVector2d(eng::SceneObject& o, float sped, Vector2 dir);

// The monster component of a list entry that still exists, else null.
GuaiCtrl* monsterOf(const eng::Ref<eng::SceneObject>& obj);
// Walks the director's live monsters in list order; stop by returning false.
void forEachMonster(const std::function<bool(eng::SceneObject& obj, GuaiCtrl& g)>& fn);
// Walks the units on the field in list order; stop by returning false.
void forEachUnit(const std::function<bool(eng::SceneObject& obj)>& fn);
// The crystal's object for this step, or null.
eng::SceneObject* crystalObj();

// Hero-side hit through the monster's damage entry (EneBeDam).
void strikeMonster(eng::SceneObject& monster, eng::SceneObject* sender, const AttackArgsPtr& args);
// Hero-side hit straight on the monster component (the chain lightnings).
void strikeMonsterDirect(eng::SceneObject& monster, eng::SceneObject* sender, const AttackArgsPtr& args);
// Monster-side hit through the unit's message router.
void strikeUnit(eng::SceneObject& unit, eng::SceneObject* sender, const EnemyArgsPtr& args);

// Watches every delivery (tests, tools); empty in the game.
struct Delivery {
  eng::SceneObject* target = nullptr;
  eng::SceneObject* sender = nullptr;
  AttackArgsPtr hit;       // hero-side
  EnemyArgsPtr enemyHit;   // monster-side
  bool direct = false;
};
inline std::function<void(const Delivery&)> observer;

// An effect object by id from the effect manager; when it has none, a copy of
// our own template. The copy is named `name` when given.
eng::SceneObject* effect(int id, const char* fallbackTemplate, Vector3 pos, const char* name = nullptr);
eng::SceneObject* effect2(int id, const char* fallbackTemplate, Vector3 pos, const char* name = nullptr);
// The component on the object, added when the template lacks it.
template <class T>
T* ensure(eng::SceneObject* o) {
  if (!o) return nullptr;
  if (auto* c = o->get<T>()) return c;
  return o->add<T>();
}
// A labelled stand-in shape for templates without art.
void shape(eng::SceneObject& root, float w, float h, float r, float g, float b, bool circle = false);

}  // namespace skillfx
