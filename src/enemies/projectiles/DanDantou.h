#pragma once
// Arcing shell (dantou): one of three arcs to the left, a landing ring, and
// an area strike on landing.
#include "battle/records/EnemyAttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class SpawnManager;
class EffectManager;

class DanDantou : public eng::Component {
 public:
  EnemyArgsPtr args;
  eng::Ref<SpawnManager> spm;
  eng::Ref<EffectManager> effMager;
  int state = 1;  // 1 flight, 2 impact
  float moveSpeed = 0;
  float speed_a = 0;  // change of moveSpeed per second
  float xSpeed = 0, ySpeed = 0;
  float jitui_per = 0.1f;  // scale of speeds to units
  float _angl = 0;         // launch angle, degrees
  Vector3 lastPos;         // launch position
  float xuanzh = 0;
  Vector3 deltPos;
  float lent = 0;  // launch to landing ring
  eng::Ref<eng::SceneObject> qan;  // the landing ring
  float bomTimer = 0;

  void start() override;
  void update() override;
  void randShot();
  void jitui_1(bool dir);
  void jitui_2(bool dir);
  void jitui_3(bool dir);
  void showQuan(float leth);
  // The landing: effect, strikes within 2, shake, ring and shell removed.
  void impact();

 private:
  void arc(bool dir, float len, float spd, float acc, float angle, float xs);
  bool toRight_ = false;
};
