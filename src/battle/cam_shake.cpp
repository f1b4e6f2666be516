/*
 * Shakes the camera by moving the left and bottom edges of its viewport while the right and top
 * edges stay put. The shake calls only raise a flag and set the strength and setShakeTime; update
 * counts shakeTime down, draws new offsets, and at the end restores the full view and rearms the
 * timers through reload. awake must run first, since it fetches the camera.
 */
#include "battle/cam_shake.h"

#include "engine/camera.h"
#include "engine/object.h"
#include "engine/world.h"
#include "platform/random.h"

namespace {
// Moving an edge keeps the opposite one where it is.
void setLeft(eng::Rect& r, float x) {
  float right = r.x + r.w;
  r.x = x;
  r.w = right - x;
}
void setBottom(eng::Rect& r, float y) {
  float top = r.y + r.h;
  r.y = y;
  r.h = top - y;
}
}  // namespace

void cam_shake::awake() {
  selfCamera = obj().get<eng::Camera>();
  changeRect = {0, 0, 1, 1};
}

void cam_shake::start() {
  ii = 0;
  reload();
}

void cam_shake::reload() {
  fps = shakeFps;
  shakeTime = setShakeTime;
  frameTime = 0.03f;
  shakeDelta = 0.005f;
}

void cam_shake::apply() {
  if (selfCamera) selfCamera->viewport = changeRect;
}

void cam_shake::update() {
  if (!isshakeCamera || shakeTime <= 0) return;
  const float dt = eng::world().deltaTime();  // 0 while paused: the shake stands still
  shakeTime -= dt;
  if (shakeTime <= 0) {
    setLeft(changeRect, 0);
    setBottom(changeRect, 0);
    apply();
    isshakeCamera = false;
    reload();
    return;
  }
  frameTime += dt;
  if (1 / fps < frameTime) {
    frameTime = 0;
    // At shakeLevel 6 a random value of 0.5 puts the edge at 0.005 * (3 - 1) = 0.01.
    setLeft(changeRect, shakeDelta * (shakeLevel * plat::randomValue() - 1));
    setBottom(changeRect, shakeDelta * (shakeLevel * plat::randomValue() - 1));
    apply();
  }
}

void cam_shake::shake() {
  ++ii;
  isshakeCamera = true;
  shakeLevel = 6;
  setShakeTime = 0.4f;
}

void cam_shake::shake_xiao() {
  ++ii;
  isshakeCamera = true;
  shakeLevel = 3;
  setShakeTime = 0.2f;
}
