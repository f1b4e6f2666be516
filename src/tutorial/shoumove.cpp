#include "tutorial/shoumove.h"

#include <cmath>

#include "engine/object.h"
#include "engine/world.h"

void shoumove::start() {
  initSet(speed, dir.x, dir.y);
  timDelt = 0.02f;
}

void shoumove::initSet(float s, float dx, float dy) {
  speed = s;
  dir = {dx, dy};
  pos = stpos = obj().localPosition;
}

void shoumove::resetPos() {
  pos.x += 150;
  stpos.x += 150;
}

void shoumove::update() {
  const eng::Time& t = eng::world().time();
  // Read every frame, so the first paused frame does not take the running time as its step.
  const float real = real_.step(t.realtimeSinceStartup);
  const float d = t.timeScale != 0 ? t.deltaTime : real;
  pos.x += dir.x * d * speed * 10;
  pos.y += dir.y * d * speed * 10;
  pos.z = 0;
  obj().localPosition = pos;
  if (std::hypot(pos.x - stpos.x, pos.y - stpos.y) > dis) {
    stpos = pos;
    dir = {-dir.x, -dir.y};
  }
}
