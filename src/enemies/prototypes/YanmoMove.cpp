/*
 * Steps the owner 0.05 per update, whatever the frame time, towards one waypoint after another;
 * index stays on the last.
 */
#include "enemies/prototypes/YanmoMove.h"

#include <cmath>

#include "engine/world.h"
#include "platform/random.h"

void YanmoMove::start() {
  const Route* routes[] = {&wayPoints1, &wayPoints2, &wayPoints3, &wayPoints4};
  wayPoints = *routes[plat::randomRange(0, 4)];
  index = 0;
  owner()->setPosition(wayPoints[0]);
}

void YanmoMove::update() {
  Vector3 p = owner()->position(), goal = wayPoints[size_t(index)];
  float dx = goal.x - p.x, dy = goal.y - p.y, d = std::hypot(dx, dy);
  if (d > 0) {
    constexpr float kStep = 0.05f;
    // The short final step lands on the goal itself, which lets a later update see d = 0 and
    // advance index.
    owner()->setPosition(d <= kStep ? Vector3{goal.x, goal.y, p.z} : Vector3{p.x + dx / d * kStep, p.y + dy / d * kStep, p.z});
    return;
  }
  if (index + 1 < int(wayPoints.size())) index = (index + 1) % int(wayPoints.size());
}
