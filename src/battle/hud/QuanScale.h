#pragma once
// A breathing pulse: the x and y scale swing between 0.95 and 1.05 at 0.15 a
// second, on real time while the game is paused.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace eng { class SceneObject; }

class QuanScale : public eng::Component {
 public:
  float dis = 0;  // not used
  eng::Ref<eng::SceneObject> rt;
  eng::Vec3 stScal, nowScal;
  float scSped = 0.15f;
  eng::Vec2 dir;  // not used
  float timDelt = 0.02f;
  float _progressTime = 0;  // not used
  float _timeAtLastFrame = 0, _timeAtCurrentFrame = 0, _deltaTime = 0;

  void start() override;
  void update() override;
  static eng::Vec2 getDisVec2(eng::Vec2 d) { return {-d.x, -d.y}; }
};
