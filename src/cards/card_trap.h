#pragma once
// What the paralysis and poison traps share: every 0.4 s the first monster
// within the trigger distance sets the trap off, hitting every monster within
// the blast distance; untriggered, the trap is gone after 10 s.
#include <memory>
#include <string>

#include "battle/records/CardEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"

class card_trap : public eng::Component {
 public:
  std::shared_ptr<CardEventArgs> args;
  Vector3 skPos;
  float timer = 0, timer2 = 0;
  bool fired = false;

  void start() override;
  void update() override;
  void booom();

 protected:
  struct Kind {
    int cardId;
    float trigger, blast;
    int burstEffect;
    const char* logWord;
  };
  virtual Kind kind() const = 0;
};
