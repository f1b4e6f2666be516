#pragma once
// ZhiBean: one cell of the supply strip (zhi: supply): icon, name, count and
// the claimed tick over a background that marks the next item.
#include "data/goodData.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

class ZhiBean : public eng::Component {
 public:
  eng::Ref<eng::Image> bg, logo;
  eng::Ref<eng::Text> num, ming;  // ming: the name
  eng::Ref<eng::SceneObject> gou;  // the tick
  int gdId = 0, count = 0, detailId = 0;

  void initByDt(const goodData& gd);
  // 1 claimed, 2 next, 3 later.
  void setUI(int state);
};
