#pragma once
// The sniper (jujishou): aimed shots within 35° of its muzzle, mines (skill 1),
// a crosshair and a piercing lock shot 2 s later (skill 2), and a volley of
// four piercing shots as its main skill.
#include <vector>

#include "heroes/ranged/RangedHero.h"

class Jujishou : public RangedHero {
 public:
  std::string thisTag = "Jujishou";
  eng::Ref<eng::SceneObject> shot;      // the muzzle
  eng::Ref<eng::SceneObject> lockTar;   // the lock skill's monster
  eng::Ref<eng::SceneObject> zhunxing;  // its crosshair
  Vector3 zhunxPos;
  std::vector<Vector3> lsTarget;       // volley aim points
  std::vector<Vector2> lsNoGoll;       // volley fan when no monster qualifies
  std::vector<float> lsNoGollAngle;
  bool ifMainHasTarget = false;
  int mainTarCount = 4;
  bool mainShotFired = false;

  Jujishou();
  bool inAttackPos(Vector3 endPos) const override;
  // The aim clip for an angle; false when the angle starts none (-35° or below).
  bool aniPlay(bool toright, float ang);
  // The clip name for an aim angle, "" for none.
  static const char* aimClip(bool toright, float ang);
  Vector3 muzzle() const;
  void castAttack();
  void castBd_1(Vector3 starPos, Vector3 endPos);
  void castLock();
  eng::SceneObject* getLockTar();
  void castBd_2();
  void setTargetList();
  void setNoGollList();
  void castMain(Vector2 dirSet);

 protected:
  bool isBusy(QS s) const override;
  bool stateStep(float dt) override;
  Clip skillClip(int skill) const override;
  void startAttack() override;
  void onStrike() override;
  void onSkill(int skill) override;
  void mainStep(float dt) override;
  void firstFrame() override;
};
