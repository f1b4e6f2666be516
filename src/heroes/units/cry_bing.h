#pragma once
// The soldier-card unit (bing = soldier), kinds 15 to 20: locks the nearest
// monster no other friendly shooter has chosen, walks up and strikes, shoots
// an arrow (archer) or a homing bolt (mage soldier) once a second.
#include <vector>

#include "heroes/base/HeroBase.h"

class cry_bing : public HeroBase {
 public:
  float speed = 3;
  float attackTimer = 0;
  float ka_gong_CD = 0.45f, ka_gong_Timer = 0;  // clip start to the hit
  float bd_sk2_Timer = 10, bd_sk1_Timer = 7;    // set, used by no soldier rule
  float attackRange = 1.5f, searchRange = 10;
  float targetDistance = 0;
  bool inSeachRange = false, inAttackRange = false;
  float timeIdle = 0.9f, timeAtk = 0.9f, timeMove = 0.9f, timeDie = 0.9f;
  std::vector<eng::Ref<eng::SceneObject>> lsInEye, lsnoLk, lslock;  // target choice

  cry_bing();
  // Called once by the director right after creating the soldier (ht set before).
  void HeroInitByType(GameData::HeroType kind);
  void start() override;
  void update() override;
  void updateDir() override;
  void doByMSG(int msgID) override;
  void handleAttack(GameData::HeroType kind);
  bool inAttackPos(Vector3 point) const;
  void MovetoAttackPos(float spd, float dt, Vector3 point);
  void MoveToPoint2D(float spd, float dt, Vector3 point);
  // The card id of a soldier kind (1 to 6), 1 for any other kind.
  static int cardOf(GameData::HeroType kind);

 private:
  void fieldStep(float dt);
  void deathStep();
  void chooseTarget();
  void playLoop(const char* clip);
};
