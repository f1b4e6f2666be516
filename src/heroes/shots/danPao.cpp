#include "heroes/shots/danPao.h"

#include <algorithm>
#include <cmath>

#include "data/CommonSet.h"
#include "engine/object.h"
#include "heroes/base/unit_common.h"

void danPao::start() {
  moveSpeed = 6.6f;
  step = 0;
}

void danPao::update() {
  eng::SceneObject& self = obj();
  if (self.destroyRequested()) return;
  const float dt = units::dt();
  Vector3 p = self.position();
  if (step == 0) {
    // The rise is 0.6 s long at any frame time, so it always tops out at the same height.
    const float rise = std::min(dt, std::max(0.f, kRise - delLent));
    delLent += dt;
    const float r = (self.rotationZ + 90) * 3.14159265f / 180;  // its own up axis
    p.x += std::cos(r) * moveSpeed * rise;
    p.y += std::sin(r) * moveSpeed * rise;
    self.setPosition(p);
    if (delLent > kRise) {
      step = 1;
      _dir = CommonSet::getDir(p, destination);
      xuanzh = CommonSet::VectorAngle360({0, 1}, _dir);
      self.setPosition(p + Vector3{0, 0, -1});
      self.rotationZ = xuanzh;
    }
  } else {
    // Clamped: the shell never passes its point, whatever the frame time.
    const Vector3 to{destination.x, destination.y, p.z};
    p = units::moveTowards(p, to, moveSpeed * dt * 2.2f);
    self.setPosition(p);
    if (CommonSet::GetDistance(p, destination) < 0.5f) land();
    else if (!CommonSet::allInScene(p)) self.destroy();
  }
}

void danPao::land() {
  eng::SceneObject& self = obj();
  const Vector3 p = self.position();
  units::effect(55, p);
  units::shakeSmall();
  units::sound2(2);
  for (eng::SceneObject* m : units::monsters())
    if (CommonSet::GetDistance(p, m->position()) < kBlastRadius) units::hit(&self, m, args);
  self.destroy();
}
