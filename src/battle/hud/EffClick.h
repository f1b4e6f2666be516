#pragma once
// A press on the object restores its scale and punches it by a tenth.
// Watches the pointer itself, so a button on the same object still works.
#include "engine/component.h"
#include "engine/math.h"

class EffClick : public eng::Component {
 public:
  eng::Vec3 herScale;

  void start() override;
  void update() override;
};

// True when this step's press went down on `o` or one of its children.
bool pressedOn(const eng::SceneObject& o);
