#pragma once
// The crystal's fire ball (huodan): flies straight along its direction and
// strikes the first monster it touches.
#include "battle/records/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class SpawnManager;

class sjHuodan : public eng::Component {
 public:
  AttackArgsPtr args;
  float speed = 0;  // the creator writes 6; the flight runs at a fixed 4.5
  eng::Ref<SpawnManager> sm;
  float touchDis = 0;
  Vector2 _dir;
  float xuanzh = 0;  // facing angle

  void start() override;
  void update() override;
};
