#pragma once
// The little dragon's bolt. Behaviour belongs to the hero side; the dispatcher sets the fields.
#include "battle/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"

class dan_xl : public eng::Component {
 public:
  Vector2 _dir;
  AttackArgsPtr args;
};
