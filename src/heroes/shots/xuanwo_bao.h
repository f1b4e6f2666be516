#pragma once
// Last stage of the vortex (bao = burst): shakes the camera and hits every
// monster within 4 with skill 41, then lives out its clip.
#include "battle/records/AttackEventArgs.h"
#include "engine/component.h"

namespace eng { class ClipPlayer; }

class xuanwo_bao : public eng::Component {
 public:
  AttackArgsPtr args;
  static constexpr float kBurstRadius = 4;

  void start() override;
  void update() override;

 private:
  eng::Ref<eng::ClipPlayer> anim;
};
