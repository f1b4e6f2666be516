#pragma once
// A hit or skill cast from the friendly side against monsters.
#include <memory>
#include <string>

#include "battle/records/EventArgs.h"
#include "data/GameData.h"
#include "data/Vec.h"
#include "engine/object.h"

class HeroData;

struct AttackEventArgs : EventArgs {
  const HeroData* heorData = nullptr;  // attacking hero's data; null from crystal, towers, turrets
  int32_t skill_ID = 0;
  GameData::HeroType hType = GameData::HeroType::Nobody;
  Vector3 skill_pos;
  bool skill_ToRight = false;
  float skill_range = 0;
  int32_t skill_damage = 0;
  std::string message;
  eng::Ref<eng::SceneObject> target;  // weak: the target may die while a projectile flies
  bool isMagic = false;               // never set, never read
  int32_t sjskLv = 0;                 // crystal skill level (sj = shuijing, the crystal)
  int32_t skill_lv = 0;

  AttackEventArgs() = default;
  AttackEventArgs(int32_t skillId, GameData::HeroType ht, const HeroData* data, float range, int32_t damage,
                  Vector3 pos, bool toRight, std::string msg, eng::Ref<eng::SceneObject> tgt)
      : heorData(data), skill_ID(skillId), hType(ht), skill_pos(pos), skill_ToRight(toRight), skill_range(range),
        skill_damage(damage), message(std::move(msg)), target(std::move(tgt)) {}
};

using AttackArgsPtr = std::shared_ptr<const AttackEventArgs>;
