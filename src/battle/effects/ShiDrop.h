#pragma once
// Removes its object 2 s (game time) after it started.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/world.h"

class ShiDrop : public eng::Component {
 public:
  float timer = 0;
  void update() override {
    timer += eng::world().deltaTime();
    if (timer > 2) obj().destroy();
  }
};
