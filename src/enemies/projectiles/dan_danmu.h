#pragma once
// Barrage bullet (danmu): straight, gone after its first hit.
#include "battle/records/EnemyAttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class SpawnManager;

class dan_danmu : public eng::Component {
 public:
  EnemyArgsPtr args;
  float speed = 0;
  eng::Ref<SpawnManager> spm;
  Vector2 _dir;
  float xuanzh = 0;

  void start() override;
  void update() override;
};
