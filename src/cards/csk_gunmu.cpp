/*
 * Pushes a body to the right and hits monsters as they come into reach, until it leaves the scene
 * or its time is up.
 */
#include "cards/csk_gunmu.h"

#include "cards/card_hits.h"
#include "cards/card_rules.h"
#include "data/CommonSet.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/world.h"

void csk_gunmu::awake() {
  guaiIDList.clear();
  touchDis = 0.5f;
}

void csk_gunmu::start() {
  args = std::make_shared<CardEventArgs>(14, 1, 200, 1, obj().position());
  speed = 5;
}

void csk_gunmu::update() {
  timer += eng::world().deltaTime();
  // Set anew each frame, so a body slowed by contact regains its speed, while y is left to the
  // physics.
  if (auto* body = obj().get<eng::Body2D>()) body->velocity = {speed, body->velocity.y};
  const Vector3 me = obj().position();
  for (auto& r : cards::monsterSnapshot()) {
    eng::SceneObject* m = r.get();
    if (!m || guaiIDList.count(m->instanceId())) continue;
    const Vector3 p = m->position();
    // With the log at x 0, a monster at x 1 is in reach, one at -0.1 or 1.1 is not.
    if (p.x < me.x || p.x - me.x >= 1.1f || std::abs(p.y - me.y) >= 2) continue;
    guaiIDList.insert(m->instanceId());
    cards::hitOne(&obj(), *m, args);
  }
  if (!CommonSet::allInScene(obj().position()) || timer > kMaxLife) obj().destroy();
}
