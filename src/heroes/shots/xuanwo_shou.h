#pragma once
// Second stage of the vortex (shou = gather): 0.5 s in, pulls every monster
// within 6; when its clip ends it raises the burst.
#include "battle/records/AttackEventArgs.h"
#include "engine/component.h"

namespace eng { class ClipPlayer; }

class xuanwo_shou : public eng::Component {
 public:
  AttackArgsPtr args;
  float timer = 0;
  static constexpr float kPullRadius = 6;

  void start() override;
  void update() override;

 private:
  eng::Ref<eng::ClipPlayer> anim;
};
