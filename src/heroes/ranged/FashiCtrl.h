#pragma once
// The mage (fashi): homing bolts within 60° of itself, a five-bolt barrage
// (skill 1), a slow big bolt bursting at the target's point (skill 2), and a
// heal as its main skill, which the director applies.
#include "heroes/ranged/RangedHero.h"

class FashiCtrl : public RangedHero {
 public:
  FashiCtrl();
  bool inAttackPos(Vector3 endPos) const override;
  // Bolt start points: 1 the normal bolt, 2 the barrage and the big bolt.
  Vector3 getShotPos(int sk) const;
  void castAttack();
  void castBd_1(Vector3 starPos, Vector3 endPos);
  void shot(float tim);
  eng::SceneObject* getRandTarget();
  void castBd_2(Vector3 endPos);
  void castMain();
  static constexpr float kBarrageDelays[5] = {0, 0.15f, 0.3f, 0.45f, 0.6f};

 protected:
  bool isBusy(QS s) const override;
  bool keepsInvalidLock(QS s) const override;
  Clip skillClip(int skill) const override;
  void startAttack() override;
  void onStrike() override;
  void onSkill(int skill) override;
  void mainStep(float dt) override;
  void firstFrame() override;
};
