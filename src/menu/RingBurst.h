#pragma once
// The look of a menu's one-shot level-up ring: while its clip plays (the
// object's UseOnceNew starts and replays it) the ring grows and fades out.
#include "engine/component.h"
#include "engine/object.h"

class RingBurst : public eng::Component {
 public:
  void awake() override;
  void update() override;

 private:
  eng::Vec3 rest_{1, 1, 1};
};
