#pragma once
// The sniper's crosshair (zhunxing = crosshair): follows its monster's effect
// anchor for 2.4 s, then removes itself.
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class zhunxing : public eng::Component {
 public:
  float timer = 0;
  eng::Ref<eng::SceneObject> lockTar;  // the monster to follow, optional
  Vector3 pos;
  static constexpr float kLife = 2.4f;

  void start() override;
  void update() override;
};
