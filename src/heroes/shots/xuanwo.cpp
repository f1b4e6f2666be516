// The three stages of the earth dragon's vortex.
#include "battle/effects/AudioManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/cam_shake.h"
#include "data/CommonSet.h"
#include "engine/clip.h"
#include "engine/world.h"
#include "heroes/base/hero_targets.h"
#include "heroes/shots/xuanwo_bao.h"
#include "heroes/shots/xuanwo_fang.h"
#include "heroes/shots/xuanwo_shou.h"

namespace {
// An effect by id at `pos` carrying behaviour T with `args`.
template <class T>
void raise(int id, Vector3 pos, const AttackArgsPtr& args) {
  EffectManager* em = battle::effects();
  eng::SceneObject* o = em ? em->getEffct(id) : nullptr;
  // Without the effect nothing is raised, and the chain of stages stops here.
  if (!o) return;
  o->setPosition(pos);
  // An effect that already carries the behaviour keeps it and only gets the new record.
  T* t = o->get<T>();
  if (!t) t = o->add<T>();
  t->args = args;
}

// The circle lies around the record's skill_pos, not around the sender, and without a record
// nothing is hit.
void hitCircle(eng::SceneObject* sender, const AttackArgsPtr& e, float radius) {
  if (!e) return;
  const Vector3 c = e->skill_pos;
  heroes::forEachMonster([&](eng::SceneObject& m, GuaiBase&) {
    if (CommonSet::ifInRange(m.position(), c, e->skill_ToRight, GameData::RangeType::yuan, radius, radius))
      heroes::strike(m, sender, e);
    return true;
  });
}
}  // namespace

void xuanwo_fang::start() {
  // The record aimed at this point gives both later stages their centre.
  raise<xuanwo_shou>(4, obj().position(), heroes::recordAt(args, obj().position()));
  obj().destroy();
}

void xuanwo_shou::start() {
  anim = obj().get<eng::ClipPlayer>();
  if (auto* a = anim.get()) a->play("Sprite");
}

void xuanwo_shou::update() {
  timer += eng::world().deltaTime();
  if (timer > 0.5f) {
    // Set far back so that the pull happens once: the timer would need another 100.5 s to pass the
    // mark again.
    timer = -100;
    hitCircle(&obj(), args, kPullRadius);
  }
  // A missing clip counts as finished. The pull is tested first, so a clip that ends before 0.5 s
  // leads to the burst without one.
  if (anim && anim->isPlaying()) return;
  raise<xuanwo_bao>(5, obj().position(), args);
  obj().destroy();
}

void xuanwo_bao::start() {
  anim = obj().get<eng::ClipPlayer>();
  if (auto* a = anim.get()) a->play("Sprite");
  if (auto* c = battle::shake()) c->shake();
  if (auto* s = battle::sound()) s->playEff2(2);
  // Shake and sound come before this test and so happen without a record too.
  if (!args) return;
  // A copy, since the record is shared and changing skill_ID in place would change it for its
  // other holders.
  auto burst = std::make_shared<AttackEventArgs>(*args);
  burst->skill_ID = 41;
  hitCircle(&obj(), burst, kBurstRadius);
}

void xuanwo_bao::update() {
  if (!anim || !anim->isPlaying()) obj().destroy();
}
