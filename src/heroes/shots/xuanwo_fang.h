#pragma once
// First stage of the earth dragon's vortex (xuanwo): re-aims the hit record at
// its own point, raises the pulling vortex there and goes.
#include "battle/records/AttackEventArgs.h"
#include "engine/component.h"

class xuanwo_fang : public eng::Component {
 public:
  AttackArgsPtr args;
  void start() override;
};
