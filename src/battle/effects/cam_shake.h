#pragma once
// Shakes the picture by jittering the camera viewport's left and bottom edges.
// A shake runs for the duration stored when the previous one ended; the
// duration a request stores applies to the shake after the running one.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace eng { class Camera; }

class cam_shake : public eng::Component {
 public:
  int ii = 0;  // shakes requested since start
  bool isshakeCamera = false;
  float shakeLevel = 6;
  float setShakeTime = 0.4f;
  float shakeFps = 45;
  float fps = 45;
  float shakeTime = 0.4f;
  float frameTime = 0.03f;
  float shakeDelta = 0.005f;
  eng::Ref<eng::Camera> selfCamera;
  eng::Rect changeRect{0, 0, 1, 1};

  void awake() override;
  void start() override;
  void update() override;

  void shake();       // strong: level 6, stores 0.4 s
  void shake_xiao();  // small: level 3, stores 0.2 s

 private:
  void reload();
  void apply();
  void setLeft(float x);
  void setBottom(float y);
  static constexpr float kRight = 1, kTop = 1;
};
