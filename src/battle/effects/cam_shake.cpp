#include "battle/effects/cam_shake.h"

#include "engine/camera.h"
#include "engine/object.h"
#include "engine/world.h"
#include "platform/random.h"


void cam_shake::awake() {
  selfCamera = obj().get<eng::Camera>();
  changeRect = {0, 0, 1, 1};
}

// Moving an edge keeps the opposite one where it is; the right and top edges
// are kept as numbers of their own, so the rectangle comes back exactly.
void cam_shake::setLeft(float x) {
  changeRect.x = x;
  changeRect.w = kRight - x;
}
void cam_shake::setBottom(float y) {
  changeRect.y = y;
  changeRect.h = kTop - y;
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
    setLeft(0);
    setBottom(0);
    apply();
    isshakeCamera = false;
    reload();
    return;
  }
  frameTime += dt;
  if (1 / fps < frameTime) {
    frameTime = 0;
    setLeft(shakeDelta * (shakeLevel * plat::randomValue() - 1));
    setBottom(shakeDelta * (shakeLevel * plat::randomValue() - 1));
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
