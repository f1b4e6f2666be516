#pragma once
// The heavy swordsman (zhongjian = heavy sword): melee strikes through the
// skill channel, a rally that raises every hero's attack and charges sword
// waves (skill 1), a heavy slash (skill 2), and a holy shield as main skill.
#include "heroes/ranged/RangedHero.h"

class Zhongjian : public RangedHero {
 public:
  Zhongjian();
  bool inAttackPos(Vector3 endPos) const override;
  // A sword wave ahead of the swordsman carrying one strike's record.
  void sendWave();
  // Sword waves the rally charges at a skill-1 level: 0 below 4, 4, 8 at 7.
  static int waveCharge(int lv, int current);

 protected:
  bool isBusy(QS s) const override;
  bool keepsInvalidLock(QS s) const override;
  bool stateStep(float dt) override;
  Clip skillClip(int skill) const override;
  void startAttack() override;
  void onStrike() override;
  void onSkill(int skill) override;
  bool attackNeedsLock() const override { return false; }
  void mainStep(float dt) override;
  void onLinedUp(eng::SceneObject* m) override;
  float deathClipSpeed() const override { return 1.2f; }
  float walkClipSpeed() const override { return 1.2f; }
  void moveStep() override;
  void idleStep() override;
};
