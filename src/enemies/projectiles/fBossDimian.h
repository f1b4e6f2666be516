#pragma once
// A falling sword (dimian = ground): drops onto its warning circle and
// strikes the crystal and the units around the mark.
#include "battle/records/EnemyAttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class SpawnManager;
class EffectManager;

class fBossDimian : public eng::Component {
 public:
  EnemyArgsPtr args;
  float speed = 0;
  eng::Ref<SpawnManager> spm;
  eng::Ref<EffectManager> effmgr;
  Vector2 _dir;
  eng::Ref<eng::SceneObject> quan;  // its warning circle
  int step = 0;  // 0 falling

  void start() override;
  void update() override;

 private:
  Vector3 quanPos_;
  bool havePos_ = false;
};
