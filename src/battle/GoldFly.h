#pragma once
// The summoning coin's flight to the HUD counter (effect 27). Declared here so
// a dying monster can set the price; the flight comes with the HUD work.
#include "engine/component.h"

class GoldFly : public eng::Component {
 public:
  int price = 0;  // summoning coins paid on arrival
};
