#pragma once
// Tornado (longjuan). Behaviour belongs to the hero side; the dispatcher sets the fields.
#include "battle/AttackEventArgs.h"
#include "engine/component.h"

class longjuan : public eng::Component {
 public:
  float speed = 0;
  AttackArgsPtr args;
};
