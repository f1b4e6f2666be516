/*
 * Repeats an area hit around the spot where it started, with one timer for the passes and one for
 * the lifetime.
 */
#include "cards/csk_jianci.h"

#include "cards/card_hits.h"
#include "engine/object.h"
#include "engine/world.h"
#include "platform/log.h"

void csk_jianci::start() {
  skPos = obj().position();
  timer = timer2 = 0;
  args = std::make_shared<CardEventArgs>(16, 1, 30, 1, skPos);
}

void csk_jianci::update() {
  const float dt = eng::world().deltaTime();
  timer += dt;
  timer2 += dt;
  if (timer > 10) {
    obj().destroy();
    return;
  }
  if (timer2 > 1) {
    // Reset to 0 rather than lowered by 1, so passes come slightly more than a second apart.
    timer2 = 0;
    booom();
  }
}

void csk_jianci::booom() {
  ++passes;
  cards::hitAround(&obj(), skPos, 2.5f, args, [this](eng::SceneObject&) {
    plat::logDebug("guai 尖刺 222  ", obj().name);
    return true;
  });
}
