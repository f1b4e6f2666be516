#pragma once
// What the earth dragon, sky dragon, iron giant and Yuangu share of the hero
// cycle: the frame skeleton, the walking and idle states, the walk to a move
// order, and the targeting. Their numbers, clips and small targeting
// differences are one row each in hero_profiles.cpp.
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

  void start() override;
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
  // What sets the four heroes apart before their own steps (hero_profiles.cpp).
  struct Profile {
    GameData::HeroType kind;
    std::string idleClip;
    QS mainSkill;  // the state the main skill starts in
    float deathClipSpeed;
    float speed, attackRange, searchRange;
    float strikeAt, skill1At, skill2At, mainAt;  // clip moments: seconds after the clip's start
    float attackCd;
    Rules rules;
    // The walk clip and its speed on a move order; on a chase, its speed when
    // it replaces a playing clip and when nothing played (< 0: as it was), and
    // whether replacing a playing clip frees the hero to move.
    std::string walkClip;
    float orderWalkSpeed, chaseOverSpeed, chaseFreshSpeed;
    bool chaseOverFrees;
    float idleFreshSpeed;  // the idle clip's speed when nothing played
  };
  static const Profile& profileOf(GameData::HeroType kind);

  // The kind's profile and the creation-time defaults.
  explicit HeroCycle(GameData::HeroType kind);

  const Rules& rules() const { return profile_->rules; }
  const std::string& idleClip() const { return profile_->idleClip; }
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
  // Walking to a move order, idling, waiting after it, starting a chase: the
  // same for the four heroes but for the profile's clips and speeds.
  bool walkStates(float dt);
  void sound(int id) const;
  void sound2(int id) const;

 private:
  const Profile* profile_;
};
