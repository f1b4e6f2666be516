#pragma once
// The sky dragon's tornado (longjuan): travels along its row at 7 units a
// second and hits each monster it touches once; its clip sets its lifetime.
#include <vector>

#include "battle/records/AttackEventArgs.h"
#include "engine/component.h"

namespace eng {
class Body2D;
class ClipPlayer;
}  // namespace eng

class longjuan : public eng::Component {
 public:
  float speed = 0;  // velocity along x with the sign reversed: -7 travels right
  AttackArgsPtr args;
  float touchDis = 0.8f;
  std::vector<int> guaiIDList;  // monsters already hit

  void start() override;
  void update() override;

 private:
  eng::Ref<eng::Body2D> body;
  eng::Ref<eng::ClipPlayer> anim;
};
