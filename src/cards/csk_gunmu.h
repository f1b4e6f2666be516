#pragma once
// The rolling log (card 14): rolls right at 5 units/s and hits each monster
// ahead of it once.
#include <memory>
#include <set>

#include "battle/records/CardEventArgs.h"
#include "engine/component.h"

class csk_gunmu : public eng::Component {
 public:
  std::set<int> guaiIDList;  // instance ids already hit
  std::shared_ptr<CardEventArgs> args;
  float touchDis = 0.5f;
  float speed = 5;
  float timer = 0;
  // Gone after this even when something blocks its body.
  static constexpr float kMaxLife = 8;

  void awake() override;
  void start() override;
  void update() override;
};
