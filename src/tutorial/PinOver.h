#pragma once
// Keeps a tutorial ring over the control it points at (a HUD object, or a
// field object found by reference or tag), every frame, so it stays there
// whatever the screen size.
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

class PinOver : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> target;
  std::string path;  // looked up when target is empty (a HUD path or a scene path)
  std::string tag;   // looked up when both are empty
  eng::Vec2 offset;  // in screen pixels

  void update() override;
};
