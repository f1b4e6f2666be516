#include "enemies/projectiles/fBossDimian.h"

#include "battle/effects/EffectManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/cam_shake.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"

void fBossDimian::start() {
  spm = battle::spawnMgr();
  effmgr = battle::effects();
  _dir = {0, -1};
  step = 0;
}

void fBossDimian::update() {
  auto& o = obj();
  if (o.destroyRequested()) return;
  // The circle may be gone before the impact: keep the last place it marked.
  if (auto* q = quan.get(); q && !q->destroyRequested()) quanPos_ = q->position(), havePos_ = true;
  if (!havePos_) quanPos_ = {o.position().x, 0, 2}, havePos_ = true;
  skillfx::MoveByVector2d(o, speed, _dir);
  if (CommonSet::GetDistance(o.position(), quanPos_) >= 3.2f) return;
  skillfx::effect2(10, nullptr, quanPos_);
  // Struck where the warning showed. Units take only ordinary hits, so they get
  // the record as one; the crystal counts any record.
  auto unitArgs = args;
  if (args && args->skill_ID != 1) {
    auto copy = std::make_shared<EnemyAttackEventArgs>(*args);
    copy->skill_ID = 1;
    unitArgs = copy;
  }
  if (auto* sj = skillfx::crystalObj(); sj && CommonSet::GetDistance(sj->position(), quanPos_) < 2)
    skillfx::strikeUnit(*sj, &o, args);
  skillfx::forEachUnit([&](eng::SceneObject& u) {
    if (CommonSet::GetDistance(u.position(), quanPos_) < 2) skillfx::strikeUnit(u, &o, unitArgs);
    return true;
  });
  if (auto* c = battle::shake()) c->shake();
  if (auto* q = quan.get()) q->destroy();
  o.destroy();
}
