#pragma once
// The hero cycle of the sniper, which the mage and the heavy swordsman follow
// with their own ranges, line-up test, busy states and state steps: timers,
// bench and death, control, main skill, taps, the state's step, then keeping
// or finding the target (lock the nearest, line up, pick skill 1, skill 2 or
// the attack).
#include <string>

#include "heroes/base/HeroBase.h"

class RangedHero : public HeroBase {
 public:
  float speed = 3;
  float attackRange = 10.5f, searchRange = 11;
  float ka_gong_CD = 0.25f, ka_bd1_CD = 0.25f, ka_bd2_CD = 0.25f, ka_mainCD = 0.3f;
  float attackTimer = 0, ka_gong_Timer = 0, ka_bd1_Timer = 0, ka_bd2_Timer = 0, ka_main_Timer = 0;
  float bd_sk1_Timer = 0, bd_sk2_Timer = 0;  // both skills ready at once
  Vector3 lockPos;

  explicit RangedHero(GameData::HeroType kind);
  void start() override;
  void update() override;

  virtual bool inAttackPos(Vector3 endPos) const = 0;
  // Vertical line-up step and straight step, at spe units per second.
  void MovetoAttackPos(float spe, float deltaTime, Vector3 endPos);
  void MoveToPoint2D(float spe, float deltaTime, Vector3 thisPos);

  bool busy() const { return isBusy(_state); }
  bool locked() const;

 protected:
  using QS = GameData::QishiState;
  virtual bool isBusy(QS s) const = 0;
  // States in which a dead, buried or out-of-field target keeps its lock.
  virtual bool keepsInvalidLock(QS) const { return false; }
  // The class's own state steps; false hands the state to the shared ones.
  virtual bool stateStep(float) { return false; }
  // The attack and the two passives, each bound to one clip with one moment:
  // the clip that starts each passive, the start of the attack's clip, and
  // what each does at its moment.
  struct Clip {
    const char* name;
    float speed;
  };
  virtual Clip skillClip(int skill) const = 0;
  virtual void startAttack() = 0;
  virtual void onStrike() = 0;
  virtual void onSkill(int skill) = 0;
  // The attack ends when its monster goes (otherwise it plays out).
  virtual bool attackNeedsLock() const { return true; }
  virtual void mainStep(float dt) = 0;
  // What happens when the locked monster is in range and lined up.
  virtual void onLinedUp(eng::SceneObject* m);
  virtual float deathClipSpeed() const { return 0.9f; }
  virtual float walkClipSpeed() const { return 0.5f; }
  virtual void moveStep();
  virtual void idleStep();
  virtual void firstFrame() {}

  void keepLooping(const std::string& clip);
  bool actionStep(float dt);
  // Passive 1 or 2: its start (clip, cooldown) or its wait (moment, end).
  void skillStep(int skill, bool starting, float dt);
  void upkeep(float dt);
  // The shared choice once lined up: skill 1, skill 2 (facing), attack (facing).
  void chooseAction(eng::SceneObject* m, bool faceForSkill1);
};
