/*
 * Resolves monsters from the director's list, walks them and hands hits to them. The nearest
 * search runs on the walk, and the walk passes each entry through monsterOf, so objects being
 * destroyed never reach a callback. No state is kept between calls.
 */
#include "heroes/base/hero_targets.h"

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "enemies/GuaiBase.h"

namespace heroes {

GuaiBase* monsterOf(const eng::Ref<eng::SceneObject>& r) {
  eng::SceneObject* o = r.get();
  return o && !o->destroyRequested() ? o->get<GuaiBase>() : nullptr;
}

void forEachMonster(const std::function<bool(eng::SceneObject&, GuaiBase&)>& fn) {
  SpawnManager* sm = battle::spawnMgr();
  if (!sm) return;
  const auto list = sm->guaiStructList;
  // Entries are resolved one by one as their turn comes, so a monster destroyed by an earlier
  // callback is skipped although the copy still lists it.
  for (const auto& g : list)
    if (GuaiBase* gb = monsterOf(g.obj))
      if (!fn(*g.obj.get(), *gb)) return;
}

eng::SceneObject* nearestMonster(Vector3 from, float& distance) {
  eng::SceneObject* best = nullptr;
  // Also the distance reported when nothing qualifies. The strict comparison below keeps the first
  // of two equally near monsters.
  float bestD = 100;
  forEachMonster([&](eng::SceneObject& o, GuaiBase& g) {
    if (g._life_now <= 0 || g.ifDown || !CommonSet::inScene(o.position())) return true;
    const float d = CommonSet::GetDistance(from, o.position());
    if (d < bestD) best = &o, bestD = d;
    return true;
  });
  distance = bestD;
  return best;
}

void strike(eng::SceneObject& monster, eng::SceneObject* sender, const AttackArgsPtr& e) {
  if (e) skillfx::strikeMonster(monster, sender, e);  // the damage entry, seen by the delivery observer
}

Vector2 moveTowards(Vector2 from, Vector2 to, float maxStep) {
  const Vector2 d = to - from;
  const float len = d.length();
  // From (0,0) to (3,4) with maxStep 1 the length is 5, and the result is (0.6, 0.8).
  if (len <= maxStep || len <= 0) return to;
  return from + d * (maxStep / len);
}

AttackArgsPtr recordAt(const AttackArgsPtr& e, Vector3 pos) {
  // Null passes through, and strike ignores it in turn.
  if (!e) return e;
  auto c = CommonSet::getNowArgs(e->skill_ID, e->hType, e->heorData, e->skill_range, e->skill_damage, pos,
                                 e->skill_ToRight, e->message, e->target);
  return c;
}

}  // namespace heroes
