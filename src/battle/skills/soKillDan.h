#pragma once
// The counter-kill shot of the crystal's bonus: flies straight at the monster
// that struck the crystal and strikes it once.
#include "battle/records/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class SpawnManager;

class soKillDan : public eng::Component {
 public:
  float moveSpeed = 0;
  Vector3 destination;
  float startAngl = 0;
  eng::Ref<SpawnManager> spm;
  AttackArgsPtr args;
  eng::Ref<eng::SceneObject> targetObj;
  float touchDis = 0;

  void start() override;
  void update() override;
  void initSet(float angl);
};
