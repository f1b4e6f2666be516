#pragma once
// dan_gold: a coin flying from a burst bubble to the gold counter on a
// tightening curve; on arrival it pays its price and takes its minutes off
// the idle-gold clock.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

class UISetting;

class dan_gold : public eng::Component {
 public:
  eng::Ref<UISetting> uiset;
  float moveSpeed = 9.2f;
  float circleAngle = 0;
  // The gold counter in the page's units (found at the start); the coin
  // arrives within 25.5 of it or once it passes it along x.
  eng::Vec3 destination, endpos{100, 1000, 0};
  int price = 0;
  bool ifStart = false;

  // Where the title's gold counter sits in the gold page's local units.
  static eng::Vec3 counterOnPage(const eng::SceneObject& page);

  void start() override;
  void update() override;
 private:
  float side_ = -1;  // the side of the counter the coin started on, along x
};
