#pragma once
// The crystal's ground wave (dibo): flies straight, aimed once at its
// monster, and strikes every monster it passes, each once.
#include <vector>

#include "battle/records/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class SpawnManager;

class DiboCtrl : public eng::Component {
 public:
  float moveSpeed = 0;
  float circleAngle = 0;
  float startAngl = 0;
  eng::Ref<SpawnManager> spm;
  AttackArgsPtr args;
  eng::Ref<eng::SceneObject> targetObj;
  int step = 0;
  float touchDis = 0;
  std::vector<int> guaiIDList;  // instance ids already struck

  void start() override;
  void update() override;
  void initSet(float angl);
};
