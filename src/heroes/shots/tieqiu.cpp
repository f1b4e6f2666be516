/*
 * Drops balls on points and strikes the monsters around each landing. callDown() fixes the points
 * at once and makes the balls later, one by one; each then flies by update() and ends in land().
 * Since the points don't follow the monsters, one that walks away in time is missed.
 */
#include "heroes/shots/tieqiu.h"

#include <vector>

#include "battle/effects/EffectManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/cam_shake.h"
#include "data/CommonSet.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"
#include "heroes/base/hero_targets.h"

void tieqiu::start() { touchDis = 0.3f; }

void tieqiu::update() {
  if (obj().destroyRequested()) return;
  // Never past the landing point, whatever the frame time.
  const Vector3 p = obj().position();
  const Vector2 to = heroes::moveTowards(p.xy(), endPos.xy(), speed * eng::world().deltaTime());
  obj().setPosition({to.x, to.y, p.z});
  if (CommonSet::GetDistance(obj().position(), endPos) < touchDis) land();
}

void tieqiu::land() {
  const Vector3 at = obj().position();
  // One record aimed at the landing point serves all the strikes.
  const AttackArgsPtr e = heroes::recordAt(args, at);
  int hits = 0;
  heroes::forEachMonster([&](eng::SceneObject& m, GuaiBase&) {
    if (CommonSet::GetDistance(m.position(), at) >= kHitRadius) return true;
    heroes::strike(m, &obj(), e);
    // The first hit gives 1 < 2 and the search goes on, the second gives 2 < 2 and ends it.
    return ++hits < kMostHits;
  });
  if (auto* c = battle::shake()) c->shake_xiao();
  if (args && args->hType == GameData::HeroType::Yuangu)
    if (EffectManager* em = battle::effects())
      if (eng::SceneObject* fx = em->getEffct(59)) fx->setPosition(at - Vector3{0, 0, 0.2f});
  obj().destroy();
}

void tieqiu::callDown(HeroBase& caster, int n, int skillId, float fallSpeed) {
  if (n <= 0 || !caster.lockHero) return;
  // Landing points from the list in order, round again when it is short.
  std::vector<Vector3> points;
  heroes::forEachMonster([&](eng::SceneObject& m, GuaiBase&) {
    points.push_back(m.position());
    return true;
  });
  if (points.empty()) return;
  for (int i = 0; i < n; ++i) {
    // With 3 points and 5 balls the order is 0, 1, 2, 0, 1.
    const Vector3 land = points[size_t(i) % points.size()];
    // The caster is held by reference and must still exist when the delay ends; the point is a
    // copy.
    caster.delay(float(i + 1) * 0.5f, [&caster, land, skillId, fallSpeed] {
      // Starts about 5.3 units from its point, roughly half a second of fall at speed 10.
      eng::SceneObject* o = eng::world().instantiate(kTemplate, land + Vector3{-1.5f, 5.1f, -1.3f});
      if (!o) return;
      o->name = kTemplate;
      tieqiu* b = o->get<tieqiu>();
      if (!b) b = o->add<tieqiu>();
      b->speed = fallSpeed;
      b->args = caster.getNowArgs(skillId);
      b->endPos = land;
    });
  }
}
