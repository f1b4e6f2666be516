#pragma once
// The tongtian tower's lobbed shell (pao = cannon): rises for 0.6 s, then dives
// at the point where its target stood and hits every monster within 2 units.
#include "battle/records/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"

class danPao : public eng::Component {
 public:
  float moveSpeed = 6.6f;
  Vector3 destination;  // set by the tower
  float delLent = 0;    // time risen
  bool isMagic = false;
  AttackArgsPtr args;
  Vector2 _dir;
  float xuanzh = 0;
  int step = 0;  // 0 rising, 1 diving
  static constexpr float kBlastRadius = 2, kRise = 0.6f;

  void start() override;
  void update() override;

 private:
  void land();
};
