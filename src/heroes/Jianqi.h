#pragma once
// Sword wave and mini dragon. The flight and hits belong to the hero side;
// the skill dispatcher only creates it and sets these fields.
#include "battle/AttackEventArgs.h"
#include "engine/component.h"

class Jianqi : public eng::Component {
 public:
  float speed = 0;  // velocity along x with the sign reversed
  AttackArgsPtr args;
};
