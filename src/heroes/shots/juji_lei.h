#pragma once
// The sniper's mine (lei = mine): thrown in an arc (flat, high or low), lands
// at its throw height, and 1 s later hits every monster within 2 units.
#include "battle/records/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"

class juji_lei : public eng::Component {
 public:
  AttackArgsPtr args;
  int state = 1;  // 1 flying, 0 landed
  float moveSpeed = 0, speed_a = 0, xSpeed = 0, ySpeed = 0;
  float angl = 0;  // throw elevation, degrees
  float lent = 0;  // landing height relative to the start
  float jitui_per = 0.1f;
  Vector3 lastPos;
  float bomTimer = 0;
  float timeD = 0;
  int endType = 1;
  static constexpr float kBlastRadius = 2;

  // Throws toward the facing (dir true = right).
  void jitui_xt(bool dir);    // flat
  void jitui_up(bool dir);    // high
  void jitui_down(bool dir);  // low

  void start() override;
  void update() override;

 private:
  void throwWith(float v, float a, float xs, float ang, float len);
  void explode();
};
