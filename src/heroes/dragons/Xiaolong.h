#pragma once
// The little dragon (xiaolong) the sky dragon summons: not a HeroBase and never
// a monster target. It lines up with a monster, preferring one no other ally
// has chosen, and spits bolts (dan_xl) along its row until its time is up.
#include <vector>

#include "battle/records/AttackEventArgs.h"
#include "data/GameData.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/event.h"

namespace eng { class ClipPlayer; }
class HeroData;

class Xiaolong : public eng::Component {
 public:
  using QS = GameData::QishiState;

  GameData::HeroType ht = GameData::HeroType::Xiaolong;
  float model_per = 0.6f;  // display scale, mirrored in x when facing left
  float speed = 3;
  float attackRange = 14.5f, searchRange = 15;
  float attackCd = 1;
  float ka_gong_CD = 0.25f, ka_gong_Timer = 0;
  float damageRange = 1.1f;
  float lifeCD = 17, lifeTimer = 0;
  int sklv = 0;
  bool isOnline = false;
  bool canMove = true;
  QS _state = QS::Idle;
  float attackTimer = 0;
  eng::Ref<eng::SceneObject> lockHero;
  bool ifLockTarget = false;
  Vector3 heroDir{1, 0, 0};
  Vector2 heroDir2D{1, 0};
  bool isToRight = true;
  float targetDistance = 0;
  bool inSeachRange = false, inAttackRange = false;
  const HeroData* herData = nullptr;
  int foucusCount = 0;
  float mainSkillTimer = 0, mainSkillCd = 0;
  eng::Event<AttackArgsPtr> OnDamagedHandler;

  Xiaolong();
  void start() override;
  void update() override;
  void onDestroy() override;
  // Called by the director right after creating it: lifetime by skill level.
  void resetIns(int lv);
  // Only the attacker count answers (6 up, 7 down); nothing sends the rest.
  void doByMSG(int msgID);
  void DoItNow(bool flag, int skillId, int lv);

 private:
  eng::Ref<eng::ClipPlayer> anim;
  void facing();
  void stateWork(float dt);
  void targeting(float dt);
  void lockNew();
  void face(Vector3 p);
  void clearLock();
  void play(const char* clip, bool loop, float spd);
  bool playing(const char* clip) const;
};
