#pragma once
// One drawn segment of a lightning (dianlian = lightning chain); it removes
// itself when its clip has played.
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

namespace eng { class ClipPlayer; }

class dianlian : public eng::Component {
 public:
  eng::Ref<eng::ClipPlayer> anim;
  Vector3 herScal;
  float xuanzh = 0;

  void start() override;
  void update() override;
  void doInit(Vector3 star, Vector2 dir, float scal);
};
