#pragma once
// Trial script: a handler of the skill event's shape that logs the record;
// nothing subscribes it.
#include "battle/records/AttackEventArgs.h"
#include "engine/component.h"
#include "engine/object.h"

class EventReceive : public eng::Component {
 public:
  eng::Ref<eng::Component> tc;  // a QishiCtrl; not used

  void TestFunc(eng::SceneObject* sender, const AttackArgsPtr& e);
};
