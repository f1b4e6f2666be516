#pragma once
// The barbarian soldier's death blast (zibao = self-destruct, effect 28): when
// its clip ends it shakes the camera and hits every monster within 3 units.
#include "battle/records/AttackEventArgs.h"
#include "engine/component.h"

class Zibao : public eng::Component {
 public:
  AttackArgsPtr args;  // the barbarian's record; skill_pos is where it died
  static constexpr float kRadius = 3;

  void start() override;
  void update() override;
};
