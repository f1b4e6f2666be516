#pragma once
// The fire shot's burst (sanhua = scattered flowers): eight wind blades 0.2 s
// after it appears; then it removes itself.
#include "battle/records/EnemyAttackEventArgs.h"
#include "engine/component.h"

class danSanhua : public eng::Component {
 public:
  float timer = 0;
  EnemyArgsPtr args;
  int step = 0;  // 0 waiting, 1 fired
  float lifeTime = 1;  // seconds from the burst to its removal

  void start() override;
  void update() override;
  void castDan();

 private:
  float age_ = 0;
};
