#pragma once
// The crystal's homing shot (zhuizong = pursue): chases its monster with a
// weave, takes the first living monster in the field when it loses it, and
// flies out of the field when there is none.
#include "battle/records/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class SpawnManager;

class ZhuiZong : public eng::Component {
 public:
  float moveSpeed = 0;
  Vector3 destination;
  float circleAngle = 0;
  float startAngl = 0;  // bearing to the aim point when the current target was taken
  eng::Ref<SpawnManager> spm;
  AttackArgsPtr args;
  eng::Ref<eng::SceneObject> targetObj;
  int step = 0;  // 1 chase, 2 search, 3 retake, 4 no target, 5 spent

  void start() override;
  void update() override;
};
