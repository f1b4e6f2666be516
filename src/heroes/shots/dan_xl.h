#pragma once
// The little dragon's fire bolt: flies straight along _dir at 8.8 units a
// second and hits the first monster in list order it comes near, then goes.
#include "battle/records/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"

class dan_xl : public eng::Component {
 public:
  Vector2 _dir;
  AttackArgsPtr args;
  float touchDis = 0.5f;

  void start() override;
  void update() override;
};
