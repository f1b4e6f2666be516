#pragma once
// The iron giant's spinning blade (huixuandao = returning blade): flies along
// its row at 13 units a second, cuts each monster it passes once, and ends
// 7.5 units from where it started or on leaving the scene.
#include <vector>

#include "battle/records/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"

namespace eng { class Body2D; }

class huixuandao : public eng::Component {
 public:
  float speed = 0;  // velocity along x with the sign reversed: -13 flies right
  AttackArgsPtr args;
  Vector3 startPos;
  float touchDis = 0.9f;
  float goLength = 7.5f;
  std::vector<int> guaiIDList;  // monsters already cut

  void awake() override;
  void start() override;
  void update() override;

 private:
  eng::Ref<eng::Body2D> body;
};
