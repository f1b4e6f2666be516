/*
 * Flies a bullet along a bending path. start() picks the side it swings to by comparing heights
 * with playPos, which must be set by then. update() raises speed and turn, lets face() aim again,
 * steps along the new heading and destroys the owner within 0.5 of destination.
 */
#include "battle/trials/zd_zhui.h"

#include <cmath>

#include "data/CommonSet.h"
#include "engine/world.h"
#include "platform/log.h"

namespace {
constexpr float kRad2Deg = 57.29578f;
}

void zd_zhui::start() {
  moveSpeed = 9.2f;
  float r = float(CommonSet::getRandInt(20, 29));
  Vector3 p = owner()->position();
  circleAngle = p.y < playPos.y ? -r : r;
  destination = {4.9f, 0, 0};
  startAngl = CommonSet::getAngle(p, destination);
  plat::logDebug("zd_zhui startAngl ", startAngl);
  face();
}

// Own x axis at the destination, then turned by circleAngle.
void zd_zhui::face() {
  Vector3 p = owner()->position();
  float dx = destination.x - p.x, dy = destination.y - p.y;
  // Measured from straight up, so face() adds 90 for the x axis: a target due right gives 270,
  // then 360 before circleAngle.
  targetAngle = -std::atan2(dx, dy) * kRad2Deg + 360;
  owner()->rotationZ = targetAngle + 90 + circleAngle;
}

void zd_zhui::update() {
  float dt = eng::world().time().deltaTime;
  moveSpeed += 10 * dt;
  circleAngle += 11 * dt;
  face();
  float a = owner()->rotationZ / kRad2Deg;
  Vector3& lp = owner()->localPosition;
  lp.x += std::cos(a) * moveSpeed * dt;
  lp.y += std::sin(a) * moveSpeed * dt;
  if (CommonSet::GetDistance(owner()->position(), destination) < 0.5f) eng::world().destroy(owner());
}
