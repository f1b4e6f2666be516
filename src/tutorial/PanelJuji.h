#pragma once
// The sniper summon (Jujishou: the sniper), shown paused beside summoning
// circle 2: the first tap opens the circle at price 100, the second summons.
#include "engine/component.h"

class PanelJuji : public eng::Component {
 public:
  int step = 1;  // set at creation: a tap may come before the first update

  void dobyStep();
};
