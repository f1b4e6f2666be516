/*
 * Steps a throw by hand each frame: speed_a drains moveSpeed until the object falls back below its
 * starting height. start already throws once, to the left.
 */
#include "battle/trials/Dandao.h"

#include <cmath>

#include "engine/world.h"

void Dandao::start() {
  lastPos = owner()->position();
  state = 1;
  jitui_xt(false);
}

void Dandao::jitui_xt(bool dir) {
  xSpeed = dir ? 26 : -26;
  angl = 80;
  jitui_per = 0.1f;
  moveSpeed = 88.4f;
  speed_a = -500;
  lastPos = owner()->position();
  state = 1;
}

void Dandao::update() {
  if (state != 1) return;
  float dt = eng::world().time().deltaTime;
  moveSpeed += speed_a * dt;
  Vector3& p = owner()->localPosition;
  if (owner()->position().y < lastPos.y - 0.05f) {
    moveSpeed = speed_a = xSpeed = ySpeed = 0;
    p.y += 0.06f;
    jitui_xt(false);
    // Must come after jitui_xt, which sets state to 1 and would begin another throw.
    state = 0;
    return;
  }
  ySpeed = moveSpeed * std::sin((owner()->rotationZ + angl) / 57.29578f);
  p.x += xSpeed * dt * 0.1f;
  p.y += 0.1f * ySpeed * dt;
}
