#pragma once
// The mage's bolts. dan_fs (the mage's and the mage soldier's shot) and
// dan_fs_sk (barrage) home on a monster along a widening curve; dan_fs_sk2
// flies slowly to a fixed point and bursts over a radius of 2.
#include "battle/records/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class MageBolt : public eng::Component {
 public:
  float moveSpeed = 0;
  Vector3 destination;
  Vector3 moveDir;
  float targetAngle = 0;
  float circleAngle = 0;  // turn away from the aim line, grows 11° a second
  float startAngl = 0;
  AttackArgsPtr args;
  float lived = 0;

 protected:
  // Turns the right axis toward destination plus circleAngle and moves along it.
  // Returns the distance to destination before the move.
  float steer(float dt);
};

class dan_fs : public MageBolt {
 public:
  eng::Ref<eng::SceneObject> targetObj;
  // No bolt circles its monster for ever.
  static constexpr float kLifeCap = 6;

  void start() override;
  void update() override;

 protected:
  float startSpeed = 6.2f;
  int turnMin = 5, turnMax = 11;
  bool randomSide = false;
};

class dan_fs_sk : public dan_fs {
 public:
  dan_fs_sk();
};

class dan_fs_sk2 : public MageBolt {
 public:
  Vector3 Endpos;
  static constexpr float kBurstRadius = 2;
  static constexpr float kLifeCap = 12;

  void start() override;
  void update() override;

 private:
  void burst();
};
