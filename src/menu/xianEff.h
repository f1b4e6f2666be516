#pragma once
// xianEff: the pulse of a round-map line (xian) after a first clear: its
// height swings between 0.51 and 2, and at the sixth turn it settles at 1 and
// shows the next round's ring (quan).
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

class xianEff : public eng::Component {
 public:
  eng::Vec3 stScal, nowScal;
  float scSped = 0;
  int timer = 0;  // reversals so far
  bool ifShan = false;
  eng::Ref<eng::SceneObject> quan;

  void start() override;
  void update() override;
  // The speed argument is not used: the pulse always runs at 6 a second.
  void startShine(float speed, eng::Ref<eng::SceneObject> ring);
  void showQuan(eng::Ref<eng::SceneObject> ring);
};
