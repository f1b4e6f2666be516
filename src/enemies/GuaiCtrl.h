#pragma once
// The monster component: set-up by kind (GuaiCtrl_setup.cpp) and the
// behaviour (state machine, targeting, damage, buffs, death) in the other
// GuaiCtrl_*.cpp files.
#include "battle/AttackEventArgs.h"
#include "battle/CardEventArgs.h"
#include "battle/EnemyAttackEventArgs.h"
#include "enemies/GuaiBase.h"

class GuaiCtrl : public GuaiBase {
 public:
  // ---- set-up (GuaiCtrl_setup.cpp)
  // Kind table, stat formula, difficulty; called by the creator after placing.
  void initSetByType(int gt);
  void initSetByType(GameData::GuaiType gt) { initSetByType(int(gt)); }
  void setByDegree();
  // Stats of the kind from guaiData and roundData (called by initSetByType).
  void setStatsFromTables();

  // ---- engine hooks (behaviour files)
  void start() override;   // initStart
  void update() override;  // per-frame step

  // ---- movement and state (monsters)
  void initStart();
  void updateState();
  void upDir();
  void delayLuxian();
  void setByLuxian();

  // ---- targeting and attacks (monsters)
  eng::SceneObject* getTarget();
  EnemyArgsPtr getNowArgs(int skiId);
  void castAttack(eng::SceneObject* thisObj, const EnemyArgsPtr& arg);

  // ---- damage taken (monsters)
  void beDamaged(eng::SceneObject* sender, const AttackArgsPtr& e);
  void beDamByCard(eng::SceneObject* sender, const CardArgsPtr& e);
  // Split-slime flights thrown to either side.
  void feiSlm_dt(int dir);
  void feiSlm_dt2(int dir);

  // ---- buffs (monsters)
  void handBuffs(BuffBean bf);
  void updateBuffs();

  // ---- death (monsters)
  void handle_dead();

  // ---- healed by the healer's shot (monsters; placeholder until written)
  void beAddHp() {}
};
