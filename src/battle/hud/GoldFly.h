#pragma once
// The summoning coin's flight to the currency counter; it pays on arrival.
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class UIManager;

class GoldFly : public eng::Component {
 public:
  int price = 0;  // paid on arrival; the dropping monster sets it
  float moveSpeed = 0;
  Vector3 moveDir;
  Vector3 destination;  // world point of the counter
  float targetAngle = 0;
  float circleAngle = 0;  // veer of the curve, degrees
  float startAngl = 0;
  eng::Ref<UIManager> ui_m;
  eng::Ref<eng::SceneObject> targetObj;
  bool ifStart = false;

  void start() override;
  void update() override;
};
