#pragma once
// The wind boss's rising sword (jian = sword): once high above the field it
// marks a unit three times, 1 s apart, and a sword falls on each mark.
#include "battle/records/EnemyAttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class SpawnManager;
class EffectManager;

class fBossJian : public eng::Component {
 public:
  EnemyArgsPtr args;
  float speed = 0;
  eng::Ref<SpawnManager> spm;
  eng::Ref<EffectManager> effmgr;
  Vector2 _dir;
  eng::Ref<eng::SceneObject> quan;  // the current warning circle
  eng::Ref<eng::SceneObject> tar;   // the unit aimed at
  int step = 0;  // 0 rising, 1 done
  float timer = 0;

  void start() override;
  void update() override;
  eng::SceneObject* getTar();
  void jian3();
  void yujing();
  void castLuojian(const EnemyArgsPtr& record, eng::SceneObject* circle);
  void dlYujing(float seconds);

 private:
  Vector3 lastTarPos_;
};
