#pragma once
// Trial script: throws its object on a short arc; it lands a little below
// where it started and stays there. dandao = trajectory.
#include "data/Vec.h"
#include "engine/component.h"

class Dandao : public eng::Component {
 public:
  int state = 1;  // 1 flying, 0 stopped
  float moveSpeed = 0;
  float speed_a = 0;
  float xSpeed = 0;
  float ySpeed = 0;
  float jitui_per = 0.1f;
  float angl = 0;
  Vector3 lastPos;

  void start() override;
  void update() override;
  // Throws the object to the right (true) or to the left.
  void jitui_xt(bool dir);
};
