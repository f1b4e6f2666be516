#pragma once
// The knight (qishi): sword strikes on one locked monster, a charge and a
// sword wave as passive skills, a leap onto the leftmost monster as its main
// skill. Its per-frame step is the hero cycle the other hero classes follow.
#include <string>

#include "heroes/base/HeroBase.h"

class QishiCtrl : public HeroBase {
 public:
  float speed = 4;  // walking, units per second
  bool ifAdaptPos = false;  // the current walk brings the knight back into the field
  float kahoTimer = 0;      // the follow-up skill "原力守护"
  int atkNum = 0;
  float attackTimer = 0;
  float ka_gong_CD = 0.25f, ka_gong_Timer = 0;  // clip start to the sword hit
  float bd_sk2_Timer = 0;
  float ka_bd2_CD = 0.76f, ka_bd2_Timer = 0;  // clip start to the sword wave
  float ka_bd1_CD = 0.45f, ka_bd1_Timer = 0;  // clip start to the charge
  float bd_sk1_Timer = 0;
  bool canTuci = false;  // tuci = charge: moving
  bool isRtTu = false;
  Vector3 tuci_start;
  float ka_mainCD = 0.65f, ka_main_Timer = 0, ka_main_Timer2 = 0;
  float attackRange = 1.1f;
  float searchRange = 10;
  float targetDistance = 0;
  bool inSeachRange = false, inAttackRange = false;
  float tuciLen = 4.5f;
  float tmAtk = 0;

  QishiCtrl();
  void start() override;
  void update() override;
  void doByMSG(int msgID) override;
  void HeroInit();
  void addHpByMain(int dam30) override;
  void MoveToPoint2D(float spd, float dt, Vector3 point);
  void MovetoAttackPos(float spd, float dt, Vector3 point);
  bool inAttackPos(Vector3 point) const;

 private:
  void fieldStep(float dt);
  void mainSkillStep(float dt);
  void finishMain();
  // True when the state's action ends the frame.
  bool stateActions(float dt);
  void targeting(float dt);
  void benchStep();
  void benchSwap(GameData::HeroType kind, int price);
  bool busy() const;
  bool committed() const;
};
