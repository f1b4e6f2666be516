#pragma once
// The wind boss's blade: flies level, strikes the crystal and, in a box
// trailing behind it, each unit once.
#include <vector>

#include "battle/records/EnemyAttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class SpawnManager;

class FbossDan : public eng::Component {
 public:
  EnemyArgsPtr args;
  float speed = 0;
  eng::Ref<SpawnManager> spm;
  std::vector<int> guaiIDList;  // units already struck
  Vector2 _dir;
  float xuanzh = 0;

  void start() override;
  void update() override;
  // Whether a unit at `unit` lies in the blade's box when the blade is at `self`.
  bool inBox(Vector3 self, Vector3 unit) const;
};
