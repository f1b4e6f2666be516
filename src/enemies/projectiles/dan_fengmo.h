#pragma once
// Wind blade (fengmo): flies straight through everything, striking the
// crystal and each unit once. Also the burrowing boss's rings and the burst.
#include <vector>

#include "battle/records/EnemyAttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class SpawnManager;

class dan_fengmo : public eng::Component {
 public:
  EnemyArgsPtr args;
  float speed = 0;
  eng::Ref<SpawnManager> spm;
  Vector2 _dir;
  float xuanzh = 0;
  std::vector<int> lsDamId;  // instance ids already struck

  void start() override;
  void update() override;
};
