#pragma once
// boxGoodBean: one item cell of the shop's box-opening panel (name, icon, count).
#include "data/goodData.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

class boxGoodBean : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> ming, logo, num;
  int dayGoodId = 0, count = 0, detailId = 0, priceZuan = 0, priceGold = 0;

  // Shows goods 1-9; any other id leaves the cell as it was.
  void initByData(const goodData& gd);
};
