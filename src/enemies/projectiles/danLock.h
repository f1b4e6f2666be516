#pragma once
// Homing bolt of the reaper's servant: homes on its locked unit.
#include "battle/records/EnemyAttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class danLock : public eng::Component {
 public:
  float moveSpeed = 0;
  Vector3 destination;
  float targetAngle = 0;
  float circleAngle = 0;
  EnemyArgsPtr args;
  eng::Ref<eng::SceneObject> targetObj;

  void start() override;
  void update() override;
};
