#pragma once
// The iron giant (tiejuren): heavy melee strikes on the first three in front,
// iron balls (tieqiu) called down on the monsters, a last stand armed by its
// second passive, and a spinning blade (huixuandao) as its main skill.
#include "heroes/base/HeroCycle.h"

class HeroCtrl : public HeroCycle {
 public:
  HeroCtrl();
  // Calls down n iron balls, 0.5 s apart, on the monsters in list order.
  void castBd_1(int n);
  // Balls by the first passive's level: 4 below 4, 6 at 7, otherwise 5.
  static int ballsFor(int lv) { return lv < 4 ? 4 : lv == 7 ? 6 : 5; }

 protected:
  void mainStep(float dt) override;
  void stateWork(float dt) override;
};
