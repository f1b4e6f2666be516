#pragma once
// What the earth dragon, sky dragon, iron giant and Yuangu share of the hero
// cycle: the frame skeleton, clip helpers, the walk to a move order, and the
// targeting whose small differences each hero states in its Rules.
#include <string>

#include "heroes/base/HeroBase.h"

class HeroCycle : public HeroBase {
 public:
  using QS = GameData::QishiState;

  float speed = 4;
  float attackRange = 1.1f, searchRange = 10;
  bool ifCanLooking = true, ifAdaptPos = false;
  // Cooldowns count down; an action may start below 0.
  float attackTimer = 0, bd_sk1_Timer = 0, bd_sk2_Timer = 0;
  // Clip moments count up from the clip's start, parked negative once passed.
  float ka_gong_CD = 0, ka_gong_Timer = 0;
  float ka_bd1_CD = 0, ka_bd1_Timer = 0;
  float ka_bd2_CD = 0, ka_bd2_Timer = 0;
  float ka_mainCD = 0, ka_main_Timer = 0;
  float targetDistance = 0;
  bool inSeachRange = false, inAttackRange = false;

  void update() override;
  // The shared codes, with each hero's own main-skill state.
  void doByMSG(int msgID) override;

 protected:
  struct Rules {
    float levelGap = 0.05f;           // "level with the target" below this height gap
    bool firstWindUpKeeps = false;    // state 23 keeps a dead or outside target too
    bool dropOutsideAlways = false;   // a target outside the field is dropped in any state
    bool walkInSceneRect = false;     // far targets are chased inside the scene rectangle
    QS skill1 = QS::BD_skill1;        // the state the first passive starts in
  };

  // Creation-time defaults shared by the four heroes.
  void createAs(GameData::HeroType kind);

  virtual const Rules& rules() const = 0;
  virtual QS mainSkillState() const = 0;
  virtual const std::string& idleClip() const = 0;
  virtual float deathClipSpeed() const = 0;
  // The main skill's step while isMainSking.
  virtual void mainStep(float dt) = 0;
  // The work of the current state.
  virtual void stateWork(float dt) = 0;
  // Runs after the main-skill test, before tap handling (the earth dragon's return check).
  virtual void beforeTaps() {}

  // Steps by spd × dt towards p in x and y, never past it.
  void stepTo(float spd, float dt, Vector3 p);
  // The walk of a move order, with its clip.
  void seletGo(float dt, const std::string& clip, float clipSpeed);
  void targeting(float dt);
  void sound(int id) const;
  void sound2(int id) const;
};
