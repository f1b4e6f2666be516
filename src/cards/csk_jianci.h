#pragma once
// Spikes (card 16): for 10 s, once a second, every monster within 2.5 is hit.
#include <memory>

#include "battle/records/CardEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"

class csk_jianci : public eng::Component {
 public:
  std::shared_ptr<CardEventArgs> args;
  Vector3 skPos;
  float timer = 0, timer2 = 0;
  int passes = 0;  // booom() calls so far

  void start() override;
  void update() override;
  void booom();
};
