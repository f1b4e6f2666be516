/*
 * Flies an object along a curve to the counter's world point and credits its price there. start
 * fixes the target and opening veer; update waits until ifStart is set.
 */
#include "battle/hud/GoldFly.h"

#include <cmath>

#include "battle/effects/AudioManager.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/camera.h"
#include "engine/world.h"

namespace {
constexpr float kDeg = 3.14159265f / 180;
}

void GoldFly::start() {
  ui_m = battle::ui();
  if (ui_m) targetObj = ui_m->showZhao;
  moveSpeed = 9.2f;
  circleAngle = -float(CommonSet::getRandInt(10, 19));
  obj().rotationZ += circleAngle;
  eng::Camera* cam = eng::world().mainCamera();
  if (targetObj && cam) {
    Vector3 s = targetObj->position();
    destination = cam->screenToWorldPoint({s.x, s.y, 0});
    destination.z = 0;
  }
  moveDir = {std::cos(obj().rotationZ * kDeg), std::sin(obj().rotationZ * kDeg), 0};
  startAngl = CommonSet::getAngle(obj().position(), destination);
}

void GoldFly::update() {
  if (!ifStart) return;
  const float dt = eng::world().deltaTime();
  moveSpeed += 10 * dt;
  // The veer starts negative and grows: from -11 it reaches zero after one second, then bends the
  // other way.
  circleAngle += 11 * dt;
  Vector3 p = obj().position();
  moveDir = destination - p;
  targetAngle = -(std::atan2(moveDir.x, moveDir.y) / kDeg) + 360;
  // For a target straight to the right targetAngle is 270, and adding 90 gives 360, along +x,
  // before the veer.
  obj().rotationZ = targetAngle + 90 + circleAngle;
  const float r = obj().rotationZ * kDeg;
  p = p + Vector3{std::cos(r), std::sin(r), 0} * (moveSpeed * dt);
  obj().setPosition(p);
  if (CommonSet::GetDistance(p, destination) < 0.5f) {
    if (AudioManager* a = battle::sound()) a->playEffct(38);
    SingtonData::getInstance().zhaoGold += price;
    obj().destroy();
    // Cleared so a further update cannot pay twice.
    ifStart = false;
  }
}
