/*
 * Drives an object in two steps: update() climbs until y passes 10, picks one target through
 * getTar(), and after that just counts down to its own removal. jian3() marks at once and queues
 * two more marks, and each mark spawns a separate fBossDimian holding the same args record. args
 * and speed have to be filled in from outside, as start() sets neither.
 */
#include "enemies/projectiles/fBossJian.h"

#include "battle/effects/EffectManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "enemies/projectiles/fBossDimian.h"
#include "heroes/base/HeroBase.h"

void fBossJian::start() {
  spm = battle::spawnMgr();
  effmgr = battle::effects();
  _dir = {0, 1};
  step = 0;
}

void fBossJian::update() {
  auto& o = obj();
  if (o.destroyRequested()) return;
  if (step == 0) {
    skillfx::MoveByVector2d(o, speed, _dir);
    if (o.position().y > 10) {
      step = 1;
      auto* t = getTar();
      tar = t ? t->ref() : nullptr;
      if (t) jian3();
    }
    return;
  }
  // The delayed marks run on this object at 1 s and 2 s, so it has to outlive them.
  timer += skillfx::dt();
  if (timer > 5) o.destroy();
}

eng::SceneObject* fBossJian::getTar() {
  std::vector<eng::SceneObject*> all, heroes;
  skillfx::forEachUnit([&](eng::SceneObject& u) {
    auto* h = u.get<HeroBase>();
    if (!h || h->dead || h->isMainSking) return true;
    all.push_back(&u);
    if (h->npt == GameData::NpcTp::hero) heroes.push_back(&u);
    return true;
  });
  // Other units are drawn only when no hero qualifies.
  auto& from = heroes.empty() ? all : heroes;
  if (from.empty()) return nullptr;
  return from[size_t(CommonSet::getRandInt(0, int(from.size())))];
}

void fBossJian::jian3() {
  if (auto* t = tar.get()) lastTarPos_ = t->position();
  yujing();
  dlYujing(1);
  dlYujing(2);
}

void fBossJian::dlYujing(float seconds) {
  delay(seconds, [this] { yujing(); });
}

void fBossJian::yujing() {
  // A target gone by now leaves the mark where it last stood.
  if (auto* t = tar.get(); t && !t->destroyRequested()) lastTarPos_ = t->position();
  auto* circle = skillfx::effect2(9, "gp_quan", {lastTarPos_.x, lastTarPos_.y, 2});
  if (!circle) return;
  circle->localScale = {0.5f, 0.5f, 0.5f};
  // The next mark overwrites quan, so the falling sword is handed its own reference to its circle.
  quan = circle;
  castLuojian(args, circle);
}

void fBossJian::castLuojian(const EnemyArgsPtr& record, eng::SceneObject* circle) {
  Vector3 c = circle->position();
  auto* s = skillfx::effect2(8, "gp_dimian", {c.x, 8, 0});
  auto* d = skillfx::ensure<fBossDimian>(s);
  if (!d) return;
  d->quan = circle->ref();
  d->speed = 5;
  d->args = record;
}
