#pragma once
// The allied turret a crystal tower circle builds (tag "Fushui"): fires the
// crystal bolt at a monster within 20 units every 1.9 to 2.4 s and bursts at
// its fifth monster hit, whatever the damage. Its life pips show what is left.
#include <vector>

#include "battle/records/AttackEventArgs.h"
#include "battle/records/EnemyAttackEventArgs.h"
#include "data/GameData.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

namespace eng { class ClipPlayer; }

class fu_crystle : public eng::Component {
 public:
  bool isMagic = false;  // set by the crystal right after it builds the turret
  int hits = 0;          // monster hits taken
  int sj_life_begin = 5, sj_life_now = 5;
  Vector3 hpMidPos;
  std::vector<eng::Ref<eng::SceneObject>> hpList;  // life pips, last removed first
  std::string hpPrefab = "fu_hp";                  // life-pip template
  float deltLenth = 0.3f;
  GameData::HeroType ht = GameData::HeroType::FuShui;
  float gongtimer = 0, gong_cd = 2;
  float gongRange = 20;
  eng::Ref<eng::SceneObject> targetObj;
  int lifeStep = 0;  // 0 active, 1 bursting, 2 waiting for the burst clip
  std::vector<eng::Ref<eng::SceneObject>> lsInEye, lsnoLk, lslock;
  eng::Ref<eng::ClipPlayer> anim;

  void start() override;
  void update() override;
  void initHpImg(int hpNum);
  void upHpImgs();
  void beDamaged(eng::SceneObject* sender, const EnemyArgsPtr& e);
  std::shared_ptr<AttackEventArgs> getNowArgs(int ski_Id, eng::SceneObject* traget);
  void castAttack();
  // A new period: 1.9 to 2.4 s in steps of 0.1 from the shared random.
  static float drawPeriod();
};
