#pragma once
// The healer's shot: steers towards a wounded monster and heals the first
// monster of another kind it touches.
#include "battle/records/EnemyAttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class SpawnManager;

class danAddHP : public eng::Component {
 public:
  EnemyArgsPtr args;
  eng::Ref<SpawnManager> sm;
  eng::Ref<eng::SceneObject> target;  // the monster to heal
  float touchDis = 0;
  Vector2 _dir;
  float xuanzh = 0;

  void start() override;
  void update() override;
};
