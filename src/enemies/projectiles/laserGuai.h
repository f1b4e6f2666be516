#pragma once
// A laser display: shows its beam after 1 s and removes itself 0.6 s later.
#include "engine/component.h"
#include "engine/object.h"

class laserGuai : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> mid, head;
  float timer = 0;

  void update() override;
};
