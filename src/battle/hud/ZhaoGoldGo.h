#pragma once
// The summoning coin's hop where it fell (zhao gold: summoning currency);
// it then hands over to its flight (GoldFly) or removes itself.
#include "data/Vec.h"
#include "engine/component.h"

class ZhaoGoldGo : public eng::Component {
 public:
  int state = 0;  // 1 first hop, 2 second hop, 0 landed
  int price = 0;
  int endType = 1;  // 1 hand over to the flight, 0 destroy the coin
  float moveSpeed = 0, speed_a = 0, speed_g = 0, moveSpeed_set = 0, speed_a_set = 0;
  float xSpeed = 0, ySpeed = 0, jitui_per = 0, timeD = 0, angl = 0;
  Vector2 feiDir;
  Vector3 endPos;
  float tuiLength = 0;
  Vector3 lastPos;  // where the coin fell

  void start() override;
  void update() override;
  void jitui_xt(int dir);
  void MoveByVector2d2(Vector2 sped, Vector2 dir);

 private:
  void rearm();
  void stop() { moveSpeed = speed_a = xSpeed = 0; }
};
