#pragma once
// Shakes the picture by jittering the camera viewport's left and bottom edges.
#include "engine/component.h"

class cam_shake : public eng::Component {
 public:
  int ii = 0;
  bool isshakeCamera = false;
  float shakeLevel = 0;
  float setShakeTime = 0;

  void shake();       // strong: level 6 for 0.4 s
  void shake_xiao();  // small: level 3 for 0.2 s
};
