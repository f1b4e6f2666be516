#pragma once
// The healing ring (card 11): for 10 s, once a second, every unit within 4
// is healed through its message handler.
#include "data/Vec.h"
#include "engine/component.h"

class csk_nai : public eng::Component {
 public:
  Vector3 skPos;
  float timer = 0, timer2 = 0;
  int lv = 1;
  int passes = 0;

  void start() override;
  void update() override;
  void nai();
};
