#pragma once
// The magic wall (card 15): for level + 4 s it destroys every enemy
// projectile in the strip ahead of it.
#include "engine/component.h"

class csk_qiang : public eng::Component {
 public:
  float goTime = 5;
  float timer = 0;

  void start() override;
  void update() override;
};
