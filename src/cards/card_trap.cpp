/*
 * Runs a trap from placing to burst: start fixes the centre and the hit data, update polls for a
 * monster, and booom strikes and removes the trap. Card id, distances and burst effect come from
 * the subclass through kind().
 */
#include "cards/card_trap.h"

#include "battle/director/battle_access.h"
#include "battle/effects/EffectManager.h"
#include "cards/card_hits.h"
#include "cards/card_rules.h"
#include "data/CommonSet.h"
#include "engine/object.h"
#include "engine/world.h"
#include "platform/log.h"

void card_trap::start() {
  skPos = obj().position();
  timer = timer2 = 0;
  args = std::make_shared<CardEventArgs>(kind().cardId, 1, 100, 1, skPos);
}

void card_trap::update() {
  // Keeps a trap that has gone off from striking again, should update run once more before it is
  // gone.
  if (fired) return;
  const float dt = eng::world().deltaTime();
  timer += dt;
  timer2 += dt;
  if (timer > 10) {
    obj().destroy();
    return;
  }
  if (timer2 <= 0.4f) return;
  timer2 = 0;
  const Vector3 me = obj().position();
  for (auto& r : cards::monsterSnapshot()) {
    eng::SceneObject* m = r.get();
    if (m && CommonSet::GetDistance(m->position(), me) < kind().trigger) {
      booom();
      return;
    }
  }
}

void card_trap::booom() {
  // A local copy; the lambda may hold it by reference because hitAround is done with it before
  // booom returns.
  const Kind k = kind();
  cards::hitAround(&obj(), skPos, k.blast, args, [this, &k](eng::SceneObject&) {
    plat::logDebug("guai ", k.logWord, " 222  ", obj().name);
    return true;
  });
  if (EffectManager* e = battle::effects())
    if (eng::SceneObject* burst = e->getEffct(k.burstEffect)) burst->setPosition(obj().position());
  fired = true;
  obj().destroy();
}
