#pragma once
// Small helpers the soldiers, towers, turrets, ranged heroes and their shots
// share: live handles, the monster list, hits, sounds, shakes, effects by id,
// the friendly shooters' target spreading, and a tally of shots for the dump.
#include <functional>
#include <map>
#include <vector>

#include "battle/records/AttackEventArgs.h"
#include "data/GameData.h"
#include "data/Vec.h"
#include "engine/object.h"

class GuaiBase;

namespace units {

// The object behind a handle while it is usable this step (not being destroyed).
inline eng::SceneObject* live(const eng::Ref<eng::SceneObject>& r) {
  eng::SceneObject* o = r.get();
  return o && !o->destroyRequested() ? o : nullptr;
}
GuaiBase* guai(eng::SceneObject* o);
// Alive: life above 0, not dead (burrowed or not).
bool alive(eng::SceneObject* o);
// Alive and above ground.
bool targetable(eng::SceneObject* o);
// The live monsters of the director's list, in list order.
std::vector<eng::SceneObject*> monsters();
bool inMonsterList(const eng::SceneObject* o);

// Hands a hit to the monster's damage entry and counts it for the dump.
void hit(eng::SceneObject* sender, eng::SceneObject* monster, const AttackArgsPtr& args);

float dt();
void sound(int id);
void sound2(int id);
void shakeBig();
void shakeSmall();
// A copy of effect `id` (secondary table when `second`) at `pos`; null when none.
eng::SceneObject* effect(int id, Vector3 pos, bool second = false);
// A step of at most maxStep from `from` toward `to` (never past it).
Vector3 moveTowards(Vector3 from, Vector3 to, float maxStep);

// Friendly shooters: among monsters passing `ok`, the nearest one nobody has
// chosen, else the nearest chosen one (ties: first in list order); it is marked
// chosen. Null when none passes.
template <class Ok>
eng::SceneObject* pickSpread(Vector3 from, Ok ok);
eng::SceneObject* pickSpreadImpl(Vector3 from, const std::vector<eng::SceneObject*>& eye);

// Shots made, hits handed over and monsters that died to them, by attacker kind.
struct ShotCount {
  int fired = 0, hits = 0, kills = 0;
};
std::map<GameData::HeroType, ShotCount>& tally();
void countShot(GameData::HeroType ht);
// Sees every hit handed over (tests and tools).
using HitObserver = std::function<void(eng::SceneObject* sender, eng::SceneObject* monster, const AttackArgsPtr&)>;
HitObserver& hitObserver();

template <class Ok>
eng::SceneObject* pickSpread(Vector3 from, Ok ok) {
  std::vector<eng::SceneObject*> eye;
  for (eng::SceneObject* m : monsters())
    if (ok(m)) eye.push_back(m);
  return pickSpreadImpl(from, eye);
}

}  // namespace units
