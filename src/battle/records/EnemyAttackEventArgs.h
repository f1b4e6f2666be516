/*
 * Describes one monster hit, filled in by its constructor and then shared through a pointer to
 * const, so that receivers can read but not change it.
 */
#pragma once
// A monster's hit on a friendly unit (hero, soldier, crystal or turret).
#include <memory>
#include <string>

#include "battle/records/EventArgs.h"
#include "data/GameData.h"
#include "data/Vec.h"
#include "engine/object.h"

struct EnemyAttackEventArgs : EventArgs {
  int32_t skill_ID = 0;  // 1 ordinary hit, 2 the wind boss's falling swords
  GameData::GuaiType gt = GameData::GuaiType::SlameHg;
  Vector3 skill_pos;
  bool skill_ToRight = false;
  float skill_range = 0;
  int32_t skill_damage = 0;
  bool ifMagic = false;
  eng::Ref<eng::SceneObject> target;
  eng::Ref<eng::SceneObject> whoShot;  // the attacking monster
  std::string message;

  EnemyAttackEventArgs() = default;
  // The order differs from the fields: range and damage come before toRight. Numbers and bools
  // convert to each other silently, so swapped arguments would still compile.
  EnemyAttackEventArgs(int32_t skillId, GameData::GuaiType gt_, Vector3 pos, float range, int32_t damage,
                       bool toRight, bool magic, std::string msg, eng::Ref<eng::SceneObject> tgt,
                       eng::Ref<eng::SceneObject> who)
      : skill_ID(skillId), gt(gt_), skill_pos(pos), skill_ToRight(toRight), skill_range(range),
        skill_damage(damage), ifMagic(magic), target(std::move(tgt)), whoShot(std::move(who)),
        message(std::move(msg)) {}
};

using EnemyArgsPtr = std::shared_ptr<const EnemyAttackEventArgs>;
