/*
 * Flies the mage's bolts by aiming at destination and then turning off that line by circleAngle,
 * which grows every frame and bends the path. steer() is the move both kinds share. dan_fs takes
 * destination anew from its monster each frame and deals a single hit, while dan_fs_sk2 keeps to
 * Endpos and bursts over an area. A bolt that never arrives is ended by its kLifeCap.
 */
#include "heroes/shots/dan_fs.h"

#include <cmath>

#include "data/CommonSet.h"
#include "heroes/base/unit_common.h"

float MageBolt::steer(float dt) {
  eng::SceneObject& self = obj();
  Vector3 p = self.position();
  const float dx = destination.x - p.x, dy = destination.y - p.y;
  const float dist = std::sqrt(dx * dx + dy * dy);
  moveDir = Vector3{dx, dy, 0}.normalized();
  // An angle counted from straight up; the 90 added below turns it into one counted from the
  // right. For a target directly to the right it is -90 + 360 = 270, so the rotation becomes 360
  // plus circleAngle.
  targetAngle = float(-std::atan2(dx, dy) * 57.29578 + 360);
  self.rotationZ = targetAngle + 90 + circleAngle;
  const float r = self.rotationZ * 3.14159265f / 180;
  const float stepLen = moveSpeed * dt;
  p.x += std::cos(r) * stepLen;
  p.y += std::sin(r) * stepLen;
  self.setPosition(p);
  return dist;
}

void dan_fs::start() {
  moveSpeed = startSpeed;
  circleAngle = float(CommonSet::getRandInt(turnMin, turnMax + 1));
  if (randomSide && CommonSet::byPersent(50)) circleAngle = -circleAngle;
  obj().rotationZ += circleAngle;
  eng::SceneObject* t = units::live(targetObj);
  if (!t) {
    obj().destroy();
    return;
  }
  destination = t->position();
}

void dan_fs::update() {
  if (obj().destroyRequested()) return;
  eng::SceneObject* t = units::live(targetObj);
  const float dt = units::dt();
  lived += dt;
  // A bolt whose monster is gone vanishes without a hit.
  if (!t || lived > kLifeCap) {
    obj().destroy();
    return;
  }
  destination = t->position();
  // Starting from 6.2, the speed is 16.2 after one second.
  moveSpeed += 10 * dt;
  circleAngle += 11 * dt;
  steer(dt);
  if (CommonSet::GetDistance(obj().position(), destination) < 0.5f) {
    obj().destroy();
    units::hit(&obj(), t, args);
    return;
  }
  // The monster's place is tested, not the bolt's, so the curve may carry the bolt over the edge
  // and back.
  if (!CommonSet::allInScene(t->position())) obj().destroy();
}

// Set in the constructor because dan_fs::start() already reads these values.
dan_fs_sk::dan_fs_sk() {
  startSpeed = 9.2f;
  turnMin = 10;
  turnMax = 18;
  randomSide = true;
}

void dan_fs_sk2::start() {
  moveSpeed = 2.5f;
  circleAngle = 0;
}

void dan_fs_sk2::update() {
  if (obj().destroyRequested()) return;
  const float dt = units::dt();
  lived += dt;
  destination = Endpos;
  const Vector3 p = obj().position();
  if (CommonSet::getAngle(p, destination) >= startAngl + 1.1f) moveSpeed += dt;
  circleAngle += 11 * dt;
  // The distance from before the move is needed to notice a step that reaches the point: with 1.2
  // left, a step of 1.25 bursts.
  const float before = steer(dt);
  // A step as long as the remaining way lands too: no flying past at a low frame rate.
  if (before < 1 || moveSpeed * dt >= before || CommonSet::GetDistance(obj().position(), destination) < 1) {
    burst();
    return;
  }
  if (!CommonSet::allInScene(obj().position()) || lived > kLifeCap) obj().destroy();
}

// The circle lies around the bolt's own position, which need not be exactly Endpos.
void dan_fs_sk2::burst() {
  eng::SceneObject& self = obj();
  units::effect(58, self.position());
  units::shakeSmall();
  for (eng::SceneObject* m : units::monsters())
    if (CommonSet::ifInRange(m->position(), self.position(), true, GameData::RangeType::yuan, kBurstRadius, 0))
      units::hit(&self, m, args);
  self.destroy();
}
