#pragma once
// The pointing hand (shou: hand) beside a ring: it strokes back and forth over
// `dis` overlay units at the same speed whether the game runs or is paused.
#include "engine/component.h"
#include "engine/math.h"
#include "tutorial/teach_typing.h"

class shoumove : public eng::Component {
 public:
  float dis = 40;
  float speed = 6;
  eng::Vec2 dir{1, 0};
  eng::Vec3 stpos, pos;
  float timDelt = 0;

  void start() override;
  void update() override;
  void initSet(float speed, float dir_x, float dir_y);
  // Shifts the stroke 150 units right.
  void resetPos();
  eng::Vec2 getDisVec2(float dir_x, float dir_y) const { return {-dir_x, -dir_y}; }

 private:
  teach::RealClock real_;
};
