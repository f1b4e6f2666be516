#pragma once
// qianBean: one day of the sign-in screen (qian: sign-in), with its tick, its
// dark overlay once claimed and its make-up button once missed.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

class QianMgr;

class qianBean : public eng::Component {
 public:
  int day = 0;  // 1 to 28
  eng::Ref<QianMgr> qian;
  eng::Ref<eng::SceneObject> btnBu, gou, bgHei;  // make-up button, tick, dark overlay

  void initSet();
  // The make-up button: a video of reward type 7, or at once without ads.
  void clBuqian();
  void rewardBu();
  // Grants this day once, marks it claimed, saves and redraws.
  void clGet();
};
