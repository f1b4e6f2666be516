#pragma once
// PaoGoldRun: an idle-gold bubble (pao: bubble) drifting at 120 units a second
// inside SingtonData::paoRect on the gold page, bouncing off its sides. A tap
// bursts it into five coins that carry its price exactly.
#include "data/FatRect.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

class UISetting;

class PaoGoldRun : public eng::Component {
 public:
  eng::Ref<UISetting> uiset;
  eng::Vec2 dir;
  eng::Vec3 pos;
  FatRect paoRect;
  int price = 0;
  eng::Vec3 endpos{100, 1000, 0};
  bool ifClick = false;

  void initSet(float speed, eng::Vec2 dir, eng::Vec3 pos, int price);
  void start() override;
  void update() override;
  void ButtonClick();
};
