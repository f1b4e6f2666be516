/*
 * Gives friendly shooters their view of the monster list, the way to land a hit and the counts
 * around it. Managers are fetched anew on each call, and a missing one turns the call into a no-op
 * or an empty result. Shots and hits meet in one shared tally, keyed by attacker kind. Target
 * spreading keeps its state on the monsters themselves, in ifBeLock.
 */
#include "heroes/base/unit_common.h"

#include <cmath>

#include "battle/effects/AudioManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/cam_shake.h"
#include "data/CommonSet.h"
#include "enemies/EneBeDam.h"
#include "enemies/GuaiBase.h"
#include "engine/world.h"
#include "heroes/units/unit_templates.h"

namespace units {

GuaiBase* guai(eng::SceneObject* o) { return o && !o->destroyRequested() ? o->get<GuaiBase>() : nullptr; }

bool alive(eng::SceneObject* o) {
  GuaiBase* g = guai(o);
  return g && g->_life_now > 0 && !g->dead;
}

// The second guai call needs no null check: alive has already proved it non-null.
bool targetable(eng::SceneObject* o) { return alive(o) && !guai(o)->ifDown; }

std::vector<eng::SceneObject*> monsters() {
  std::vector<eng::SceneObject*> out;
  if (SpawnManager* sm = battle::spawnMgr())
    for (auto& g : sm->guaiStructList)
      if (eng::SceneObject* o = live(g.obj)) out.push_back(o);
  return out;
}

// Compares addresses without touching o, and unlike monsters() it also finds entries that are
// being destroyed.
bool inMonsterList(const eng::SceneObject* o) {
  SpawnManager* sm = battle::spawnMgr();
  if (!o || !sm) return false;
  for (auto& g : sm->guaiStructList)
    if (g.obj.get() == o) return true;
  return false;
}

void hit(eng::SceneObject* sender, eng::SceneObject* monster, const AttackArgsPtr& args) {
  if (!monster || !args) return;
  EneBeDam* d = monster->get<EneBeDam>();
  if (!d) return;
  GuaiBase* g = monster->get<GuaiBase>();
  // Read before the damage, so only the hit that takes life from above 0 to 0 or less counts as a
  // kill; striking a corpse adds a hit alone. True also implies that g is not null.
  const bool wasAlive = g && g->_life_now > 0;
  d->eneBeDam(sender, args);
  // Runs after the damage but before the counting, so an observer sees the monster's new life and
  // the old tally.
  if (hitObserver()) hitObserver()(sender, monster, args);
  ShotCount& c = tally()[args->hType];
  ++c.hits;
  if (wasAlive && g->_life_now <= 0) ++c.kills;
}

float dt() { return eng::world().deltaTime(); }

void sound(int id) {
  if (AudioManager* a = battle::sound()) a->playEffct(id);
}
void sound2(int id) {
  if (AudioManager* a = battle::sound()) a->playEff2(id);
}
void shakeBig() {
  if (cam_shake* s = battle::shake()) s->shake();
}
void shakeSmall() {
  if (cam_shake* s = battle::shake()) s->shake_xiao();
}

eng::SceneObject* effect(int id, Vector3 pos, bool second) {
  eng::SceneObject* o = nullptr;
  if (EffectManager* em = battle::effects()) o = second ? em->getEff2(id) : em->getEffct(id);
  // Without a factory copy, our own template of that id (same name).
  if (!o) o = instantiateUnitEffect(id, second);
  if (o) o->setPosition(pos);
  return o;
}

Vector3 moveTowards(Vector3 from, Vector3 to, float maxStep) {
  Vector3 d = to - from;
  float len = d.length();
  // The small threshold keeps the division below away from a zero length.
  if (len <= maxStep || len < 1e-6f) return to;
  return from + d * (maxStep / len);
}

eng::SceneObject* pickSpreadImpl(Vector3 from, const std::vector<eng::SceneObject*>& eye) {
  eng::SceneObject* bestFree = nullptr;
  eng::SceneObject* bestTaken = nullptr;
  float dFree = 0, dTaken = 0;
  for (eng::SceneObject* m : eye) {
    GuaiBase* g = m->get<GuaiBase>();
    if (!g) continue;
    float d = CommonSet::GetDistance(from, m->position());
    if (!g->ifBeLock) {
      // The null test admits the first candidate at any distance, since dFree starts at 0. A free
      // monster at 9 still beats a chosen one at 2.
      if (!bestFree || d < dFree) bestFree = m, dFree = d;
    } else if (!bestTaken || d < dTaken) {
      bestTaken = m, dTaken = d;
    }
  }
  eng::SceneObject* pick = bestFree ? bestFree : bestTaken;
  if (pick) pick->get<GuaiBase>()->ifBeLock = true;
  return pick;
}

std::map<GameData::HeroType, ShotCount>& tally() {
  // Built on first use; indexing it with a new kind adds a zeroed entry.
  static std::map<GameData::HeroType, ShotCount> t;
  return t;
}

HitObserver& hitObserver() {
  static HitObserver o;
  return o;
}

void countShot(GameData::HeroType ht) { ++tally()[ht].fired; }

}  // namespace units
