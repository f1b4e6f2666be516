#pragma once
// Fire shot (shao = burn): homes on the point where its unit stood at launch,
// strikes the unit if it is still there, then bursts into eight wind blades.
#include "battle/records/EnemyAttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class EffectManager;

class danShao : public eng::Component {
 public:
  float moveSpeed = 0;
  Vector3 destination;  // the target's position at launch
  float targetAngle = 0;
  float circleAngle = 0;
  eng::Ref<EffectManager> effmgr;
  EnemyArgsPtr args;
  eng::Ref<eng::SceneObject> targetObj;

  void start() override;
  void update() override;
};
