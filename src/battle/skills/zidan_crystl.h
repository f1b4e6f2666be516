#pragma once
// The crystal bolt: the level-4 crystal's auto attack, also fired by towers
// and the crystal's turrets. Homes on its monster and strikes it once.
#include "battle/records/AttackEventArgs.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class zidan_crystl : public eng::Component {
 public:
  float moveSpeed = 0;
  Vector3 destination;
  float circleAngle = 0;  // weave: extra turn away from the aim line
  bool isMagic = false;   // set by towers and turrets; the bolt does not read it
  AttackArgsPtr args;
  eng::Ref<eng::SceneObject> targetObj;

  void start() override;
  void update() override;
};
