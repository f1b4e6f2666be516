/*
 * Carries a fallen coin through two hops and a sideways drift, then starts its GoldFly or destroys
 * it. start() records the height that both hops are measured against, and state then runs 1, 2, 0,
 * with update() testing the position left by the previous frame.
 */
#include "battle/hud/ZhaoGoldGo.h"

#include <cmath>

#include "battle/hud/GoldFly.h"
#include "engine/object.h"
#include "engine/world.h"

void ZhaoGoldGo::rearm() {
  angl = 80;
  xSpeed = -26;
  moveSpeed = 88.4f;
  speed_a = -500;
  jitui_per = 0.1f;
  timeD = 0;
}

void ZhaoGoldGo::start() {
  lastPos = obj().position();
  state = 1;
  rearm();
  tuiLength = 4;
  moveSpeed_set = 26;
  speed_a_set = -500;
}

// Call this after start(), whose own rearm() would put xSpeed back to -26. An odd dir drifts
// right, an even one left.
void ZhaoGoldGo::jitui_xt(int dir) {
  rearm();
  xSpeed = dir % 2 != 0 ? 26.0f : -26.0f;
}

void ZhaoGoldGo::MoveByVector2d2(Vector2 sped, Vector2 dir) {
  // Scaled by 0 as it always was: a no-op kept for its callers.
  (void)dir;
  Vector3 p = obj().position();
  const float k = eng::world().deltaTime() * 0;
  obj().setPosition({p.x + sped.x * k, p.y + sped.y * k, p.z});
}

void ZhaoGoldGo::update() {
  const float dt = eng::world().deltaTime();
  if (state == 0) {
    if (endType == 1) {
      if (auto* fly = obj().get<GoldFly>()) fly->ifStart = true;
    } else {
      obj().destroy();
    }
    return;
  }
  Vector3 p = obj().position();
  if (state == 1) {
    moveSpeed += speed_a * dt;
    if (p.y < lastPos.y - 0.05f) {
      stop();
      obj().setPosition({p.x, p.y + 0.06f, p.z});
      rearm();
      state = 2;
      return;
    }
  } else if (state == 2) {
    moveSpeed += speed_a * dt;
    if (p.y > lastPos.y + 0.04f || p.y < lastPos.y - 1) {
      stop();
      state = 0;
      return;
    }
  }
  timeD += dt;
  // With rotationZ 0 a hop climbs at first at about 88.4 * sin(80°) * 0.1 = 8.7 units a second.
  ySpeed = moveSpeed * std::sin((obj().rotationZ + angl) * 3.14159265f / 180);
  obj().setPosition({p.x + xSpeed * dt * jitui_per, p.y + jitui_per * ySpeed * dt, p.z});
}
