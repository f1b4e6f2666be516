#pragma once
// HerModShow: the star row of a hero model. The stars are the objects below
// `starBase` (entry 0 of lsStar is starBase itself).
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

class HerModShow : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> starBase;
  std::vector<eng::Ref<eng::SceneObject>> lsStar;

  void start() override;
  // Lights stars 1 to `stars` (1 to 6); other counts change nothing.
  void showHow(int stars);
};
