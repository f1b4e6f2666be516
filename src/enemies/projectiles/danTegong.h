#pragma once
// The fire demon's bolt (tegong = special attack): flies straight past the
// units and strikes only the crystal.
#include "battle/records/EnemyAttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class SpawnManager;
class EffectManager;

class danTegong : public eng::Component {
 public:
  EnemyArgsPtr args;
  float speed = 0;
  eng::Ref<SpawnManager> spm;
  eng::Ref<EffectManager> effm;
  Vector2 _dir;
  float xuanzh = 0;

  void start() override;
  void update() override;
};
