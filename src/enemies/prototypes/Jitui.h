#pragma once
// Knock-back test harness (jitui = knock back): a Bezier path it logs, a
// launch on the Space key and speed changes on pointer presses.
#include <array>

#include "data/Vec.h"
#include "engine/component.h"

class Jitui : public eng::Component {
 public:
  std::array<Vector3, 14> path;
  Vector3 startPoint, endPoint, p1, p2, p3;
  float per = 0.1f;
  float timeD = 0;
  float angl = 18;
  float moveSpeed = 0, moveSpeed_set = 66;
  float speed_a = 0, speed_a_set = -500, speed_g_set = -500;
  float xSpeed = 33, ySpeed = 0;

  void awake() override;
  void start() override;
  void update() override;
  void ef1() {}
  void ef2() {}
};
