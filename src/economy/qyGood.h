#pragma once
// qyGood: one prize cell of the blessing screen's reward panel (icon and count).
#include "data/goodData.h"
#include "engine/component.h"

class qyGood : public eng::Component {
 public:
  int goodId = 0, secId = 0, count = 0;
  // Goods 1-4, 7-11 and 15; any other id leaves the cell unchanged.
  void initByData(const goodData& gd);
};
