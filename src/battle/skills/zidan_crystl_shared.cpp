/*
 * Moves skill objects, walks the director's lists, delivers hits and creates effects. A projectile
 * typically steps its flight, measures the distance to a monster and calls a strike function,
 * which tells the observer before passing the hit on. The walks and lookups skip objects whose
 * removal has been requested, so a caller gets only targets that still exist.
 */
#include "battle/skills/zidan_crystl_shared.h"

#include <cmath>

#include "battle/effects/EffectManager.h"
#include "battle/director/HeroHandlMSG.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "enemies/EneBeDam.h"
#include "enemies/GuaiCtrl.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace skillfx {
namespace {
constexpr float kDeg = 3.14159265358979f / 180.f;
}

float dt() { return eng::world().deltaTime(); }

// atan2 takes dx first, so the angle is measured from the up axis and the last 90 turns it back to
// the x axis. Straight right gives -90 + 360 + 90 = 360, straight up 450: results can exceed a
// full turn, and homingStep wraps them.
float aimRotation(Vector3 from, Vector3 to) {
  float dx = to.x - from.x, dy = to.y - from.y;
  float targetAngle = -std::atan2(dx, dy) / kDeg + 360.f;
  return targetAngle + 90.f;
}

void moveForward(eng::SceneObject& o, float distance) {
  float r = o.rotationZ * kDeg;
  Vector3 p = o.position();
  o.setPosition({p.x + std::cos(r) * distance, p.y + std::sin(r) * distance, p.z});
}

// The caller keeps moveSpeed and circleAngle between frames; both grow before the move. With speed
// 7.2, accel 10 and a frame of 0.02 s, the speed becomes 7.4 and the step 0.148 units. The step is
// not cut short at the aim point, so a long frame can carry the object past it.
float homingStep(eng::SceneObject& o, Vector3 aim, float& moveSpeed, float& circleAngle, float accel,
                 float turnRate) {
  float d = dt();
  moveSpeed += accel * d;
  circleAngle += turnRate * d;
  o.rotationZ = std::fmod(aimRotation(o.position(), aim) + circleAngle, 360.f);
  moveForward(o, moveSpeed * d);
  Vector3 p = o.position();
  return std::hypot(p.x - aim.x, p.y - aim.y);
}

void MoveByVector2d(eng::SceneObject& o, float sped, Vector2 dir) {
  float k = sped * dt() * 2.2f;
  Vector3 p = o.position();
  o.setPosition({p.x + dir.x * k, p.y + dir.y * k, p.z});
}

GuaiCtrl* monsterOf(const eng::Ref<eng::SceneObject>& obj) {
  auto* o = obj.get();
  return o && !o->destroyRequested() ? o->get<GuaiCtrl>() : nullptr;
}

void forEachMonster(const std::function<bool(eng::SceneObject&, GuaiCtrl&)>& fn) {
  auto* spm = battle::spawnMgr();
  if (!spm) return;
  // Hits may remove monsters from the list: walk a copy of the handles.
  auto list = spm->guaiStructList;
  // Each handle is checked when its turn comes, so a monster removed by an earlier hit in this
  // walk is skipped. Monsters added meanwhile are not in the copy and wait for the next walk.
  for (auto& e : list)
    if (auto* g = monsterOf(e.obj))
      if (!fn(*e.obj.get(), *g)) return;
}

void forEachUnit(const std::function<bool(eng::SceneObject&)>& fn) {
  auto* spm = battle::spawnMgr();
  if (!spm) return;
  // Copied for the same reason as in forEachMonster: fn may change the list.
  auto list = spm->heroListOnline;
  for (auto& e : list) {
    auto* o = e.obj.get();
    if (o && !o->destroyRequested() && !fn(*o)) return;
  }
}

eng::SceneObject* crystalObj() {
  auto* o = eng::world().findWithTag(GameData::tagShuij);
  return o && !o->destroyRequested() ? o : nullptr;
}

void strikeMonster(eng::SceneObject& monster, eng::SceneObject* sender, const AttackArgsPtr& args) {
  // Called before the damage and even when the target lacks the receiving component, so it sees
  // the attempt and not the outcome.
  if (observer) observer({&monster, sender, args, nullptr, false});
  if (auto* e = monster.get<EneBeDam>()) e->eneBeDam(sender, args);
}

void strikeMonsterDirect(eng::SceneObject& monster, eng::SceneObject* sender, const AttackArgsPtr& args) {
  if (observer) observer({&monster, sender, args, nullptr, true});
  if (auto* g = monster.get<GuaiCtrl>()) g->beDamaged(sender, args);
}

void strikeUnit(eng::SceneObject& unit, eng::SceneObject* sender, const EnemyArgsPtr& args) {
  if (observer) observer({&unit, sender, nullptr, args, false});
  if (auto* r = unit.get<HeroHandlMSG>()) r->BeDam(sender, args);
}

namespace {
// The template is used only when the manager gave no object. Either way the object gets the
// position and name; with neither source the result is null.
eng::SceneObject* finish(eng::SceneObject* o, const char* fallback, Vector3 pos, const char* name) {
  if (!o && fallback) o = eng::world().instantiate(fallback, pos);
  if (!o) return nullptr;
  o->setPosition(pos);
  if (name) o->name = name;
  return o;
}
}  // namespace

eng::SceneObject* effect(int id, const char* fallbackTemplate, Vector3 pos, const char* name) {
  auto* em = battle::effects();
  return finish(em ? em->getEffct(id) : nullptr, fallbackTemplate, pos, name);
}

eng::SceneObject* effect2(int id, const char* fallbackTemplate, Vector3 pos, const char* name) {
  auto* em = battle::effects();
  return finish(em ? em->getEff2(id) : nullptr, fallbackTemplate, pos, name);
}

void shape(eng::SceneObject& root, float w, float h, float r, float g, float b, bool circle) {
  auto* sr = root.add<eng::SpriteRenderer>();
  sr->size = {w, h};
  sr->color = {r, g, b, 1};
  sr->circle = circle;
}

}  // namespace skillfx
