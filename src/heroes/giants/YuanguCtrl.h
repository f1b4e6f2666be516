#pragma once
// Yuangu: thrusts at its locked monster, a flurry (luanci) of up to five
// thrusts in front of it, meteors called down as iron balls falling twice as
// fast, and a leap that lands beside the leftmost monster as its main skill.
#include "heroes/base/HeroCycle.h"

class YuanguCtrl : public HeroCycle {
 public:
  bool luancing = false;  // the flurry has begun
  float lcTimer = 0;      // since the last flurry thrust
  int lcNum = 0;          // extra flurry thrusts made
  Vector3 leapFrom;       // where the leap started

  YuanguCtrl();
  // The normal thrust: the locked monster only.
  void castAttack();
  // Meteors by the first passive's level: 3 below 4, 5 at 7, otherwise 4.
  static int meteorsFor(int lv) { return lv < 4 ? 3 : lv == 7 ? 5 : 4; }
  // Where the leap lands: beside the monster with the smallest x below 10,
  // else beside the first monster of the list, else where it started.
  Vector3 leapLanding() const;

 protected:
  void mainStep(float dt) override;
  void stateWork(float dt) override;

 private:
  void flurry(float dt);
};
