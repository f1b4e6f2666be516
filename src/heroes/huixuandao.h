#pragma once
// Spinning blade (huixuandao). Behaviour belongs to the hero side; the dispatcher sets the fields.
#include "battle/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"

class huixuandao : public eng::Component {
 public:
  float speed = 0;
  AttackArgsPtr args;
  Vector3 startPos;
};
