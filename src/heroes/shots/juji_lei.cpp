/*
 * Throws a mine along an arc worked out frame by frame, then blows it up. A jitui_ method sets the
 * arc through throwWith; state 1 flies it, and state 0 counts bomTimer past 1 s before explode().
 */
#include "heroes/shots/juji_lei.h"

#include <cmath>

#include "data/CommonSet.h"
#include "engine/object.h"
#include "heroes/base/unit_common.h"

void juji_lei::throwWith(float v, float a, float xs, float ang, float len) {
  moveSpeed = v;
  speed_a = a;
  xSpeed = xs;
  angl = ang;
  lent = len;
  jitui_per = 0.1f;
  timeD = 0;
  lastPos = obj().position();
  state = 1;
}

// jitui_per scales these by 0.1, so 50 is 5 units a second sideways. The rise turns into a fall
// after about 170 / 450 = 0.38 s.
void juji_lei::jitui_xt(bool dir) { throwWith(170, -450, dir ? 50 : -50, 20, 0); }
void juji_lei::jitui_up(bool dir) { throwWith(268.6f, -650, dir ? 79 : -79, 30, 1); }
void juji_lei::jitui_down(bool dir) { throwWith(221, -540, dir ? 65 : -65, 30, -1); }

void juji_lei::start() {
  lastPos = obj().position();
  state = 1;
}

void juji_lei::update() {
  eng::SceneObject& self = obj();
  if (self.destroyRequested()) return;
  const float dt = units::dt();
  if (state == 1) {
    moveSpeed += speed_a * dt;
    Vector3 p = self.position();
    // Landing counts only while falling. A high throw starts 1 below its landing height and would
    // otherwise stop at once.
    if (ySpeed < 0 && p.y < lastPos.y + lent) {
      moveSpeed = speed_a = xSpeed = 0;
      bomTimer = 0;
      p.y += 0.06f;
      self.setPosition(p);
      state = 0;
      return;
    }
    timeD += dt;
    ySpeed = moveSpeed * std::sin((self.rotationZ + angl) * 3.14159265f / 180);
    p.x += xSpeed * dt * jitui_per;
    p.y += jitui_per * ySpeed * dt;
    self.setPosition(p);
  } else if (state == 0) {
    bomTimer += dt;
    if (bomTimer > 1) explode();
  }
}

void juji_lei::explode() {
  eng::SceneObject& self = obj();
  const Vector3 p = self.position();
  for (eng::SceneObject* m : units::monsters())
    if (CommonSet::ifInRange(m->position(), p, true, GameData::RangeType::yuan, kBlastRadius, 0))
      units::hit(&self, m, args);
  units::effect(55, p);
  units::shakeSmall();
  units::sound2(2);
  self.destroy();
}
