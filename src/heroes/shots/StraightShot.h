#pragma once
// Shots that fly straight at speed × 2.2 units per second along _dir and are
// removed outside the scene rectangle. A plain shot hits the first monster of
// the list (list order) within touchDis and is gone; a piercing one hits every
// monster within touchDis once and flies on. The kinds differ only in their
// numbers, set on their first frame.
#include <vector>

#include "battle/records/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"

class StraightShot : public eng::Component {
 public:
  AttackArgsPtr args;  // set by the creator
  float speed = 0;
  Vector2 _dir;
  float touchDis = 0.5f;
  float xuanzh = 0;               // rotation along _dir, degrees
  std::vector<int> guaiIDList;    // piercing: monsters already hit

  void update() override;

 protected:
  bool pierce = false;
  bool hitOutside = false;  // piercing shots that test hits before the scene test
  Vector2 rotFrom{1, 0};    // the template's resting direction
  void turnAlongDir();
};

// The sniper's normal shot (effect 9).
class juji_dan : public StraightShot {
 public:
  void start() override;
};
// The sniper's piercing shot: lock shot (56) and volley (11).
class juji_chuan : public StraightShot {
 public:
  void start() override;
};
// The archer soldier's arrow (effect 21).
class dan_gong : public StraightShot {
 public:
  void initSet(float spd, Vector2 dir, AttackArgsPtr ags);
  void start() override;
};
// The arrow and crossbow towers' bullet (effects 66, 67).
class danTa : public StraightShot {
 public:
  void start() override;
};
// One shot of the heavy swordsman's star (secondary effect 12): always speed 3.
class qiZjAtk : public StraightShot {
 public:
  qiZjAtk();
  void start() override;
};
// A grenade nothing creates; flies right and bursts on the first monster.
class Shoulei : public StraightShot {
 public:
  void start() override;
};
