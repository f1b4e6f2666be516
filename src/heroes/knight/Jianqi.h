#pragma once
// The knight's sword wave (jianqi), also the earth dragon's mini dragons: flies
// along x and strikes every monster it passes once.
#include <vector>

#include "battle/records/AttackEventArgs.h"
#include "engine/component.h"

namespace eng { class Body2D; }
class SpawnManager;

class Jianqi : public eng::Component {
 public:
  float speed = 0;  // velocity along x with the sign reversed: -10 flies right
  AttackArgsPtr args;
  float touchDis = 0.5f;
  std::vector<int> guaiIDList;  // monsters already hit

  void awake() override;
  void start() override;
  void update() override;

 private:
  void leaveIfOut();
  eng::Ref<eng::Body2D> body;
  eng::Ref<SpawnManager> spawner;
};
