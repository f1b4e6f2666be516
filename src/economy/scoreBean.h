#pragma once
// scoreBean: one row of the achievement screen, with its cup and diamonds.
#include "data/scoreData.h"
#include "economy/goal_row.h"
#include "engine/component.h"

class scoreMgr;

class scoreBean : public eng::Component {
 public:
  eng::Ref<scoreMgr> jobBase;
  GoalRow row;
  eng::Ref<eng::Text> txtZuan;
  eng::Ref<eng::Image> logo;
  int index = 0;  // position in the list (id - 1)
  scoreData sdt;

  // Bronze cup for 100 diamonds, silver for 200, gold otherwise.
  static const std::string& cupSprite(int zuan);
  void initByData(const scoreData& dt);
  void clBtnGet();
};
