/*
 * Caches the owner's 2D body at start, then rewrites its horizontal velocity on each update and
 * leaves the vertical part as it was.
 */
#include "enemies/prototypes/EnemyMove.h"

#include "engine/physics.h"
#include "platform/log.h"

void EnemyMove::start() {
  if (auto* b = owner()->get<eng::Body2D>()) body = b->ref<eng::Body2D>();
  speed = 1.1f;
  if (!owner()->children().empty()) plat::logDebug(owner()->children().front()->name);
}

void EnemyMove::update() {
  if (auto* b = body.get()) b->velocity = {-speed, b->velocity.y};
}

void EnemyMove::moveByAxis(float horizontal) {
  if (auto* b = body.get()) b->velocity = {speed * horizontal, b->velocity.y};
}
