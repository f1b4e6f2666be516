#pragma once
// A heavy-slash blade. Behaviour belongs to the hero side; the dispatcher sets the fields.
#include "battle/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"

class qiZjAtk : public eng::Component {
 public:
  Vector2 _dir;
  AttackArgsPtr args;
};
