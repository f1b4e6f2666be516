#pragma once
// Body mover: pushes its 2D body left at a fixed speed.
#include "engine/component.h"
#include "engine/object.h"

namespace eng { class Body2D; }

class EnemyMove : public eng::Component {
 public:
  eng::Ref<eng::Body2D> body;
  float speed = 0;

  void start() override;
  void update() override;  // the physics step
  // Keyboard variant; nothing calls it.
  void moveByAxis(float horizontal);
};
