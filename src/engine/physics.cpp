/*
 * Applies a body's motion through its object's position, and tests world points against colliders
 * from the object's current position and scale, which tap picking uses to choose one object.
 */
#include "engine/physics.h"

#include <cmath>

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace eng {

void Body2D::physicsStep(float dt) {
  SceneObject& o = obj();
  Vec3 p = o.position();
  // A pending target replaces velocity for this step and is used up by it; z is kept.
  if (hasTarget_) {
    hasTarget_ = false;
    o.setPosition({target_.x, target_.y, p.z});
    return;
  }
  if (velocity.x != 0 || velocity.y != 0) o.setPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
}

bool Collider2D::contains(Vec2 wp) const {
  Vec3 p = obj().position();
  Vec3 s = obj().lossyScale();
  Vec2 c{p.x + offset.x * s.x, p.y + offset.y * s.y};
  // A circle stays round under uneven scale, as the larger axis counts: radius 0.5 at scale (2,
  // -3) reaches 1.5.
  if (shape == Shape::Circle) return distance(wp, c) <= radius * std::max(std::fabs(s.x), std::fabs(s.y));
  float hw = size.x * std::fabs(s.x) / 2, hh = size.y * std::fabs(s.y) / 2;
  return std::fabs(wp.x - c.x) <= hw && std::fabs(wp.y - c.y) <= hh;
}

SceneObject* raycastPoint(Vec2 wp) {
  SceneObject* best = nullptr;
  int bestOrder = 0;
  float bestZ = 0;
  world().forEach([&](SceneObject& o) {
    if (o.destroyRequested() || !o.activeInHierarchy()) return;
    auto* col = o.get<Collider2D>();
    if (!col || !col->enabled() || !col->contains(wp)) return;
    auto* sr = o.get<SpriteRenderer>();
    int order = sr ? sr->sortingOrder : 0;
    float z = o.position().z;
    if (!best || order > bestOrder || (order == bestOrder && z <= bestZ)) {
      best = &o;
      bestOrder = order;
      bestZ = z;
    }
  });
  return best;
}

}  // namespace eng
