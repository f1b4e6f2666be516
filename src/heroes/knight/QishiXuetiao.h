#pragma once
// The knight's life bar follower: keeps the bar a fixed offset above the
// object it follows (Head) and at the rotation it started with, whatever the
// knight's own rotation does.
#include "engine/component.h"
#include "engine/math.h"

class QishiXuetiao : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> Head;  // what the bar stays over
  eng::Vec3 det{0, 0.9f, 0};        // offset from Head
  float rat = 0;                    // world rotation kept from the first frame

  void start() override;
  void update() override;
  void lateUpdate() override;

 private:
  void follow();
};
