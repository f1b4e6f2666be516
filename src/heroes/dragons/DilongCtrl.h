#pragma once
// The earth dragon (dilong): melee strikes, a defence roar for every unit on
// the field, a short charge that ends by sending small earth dragons across
// the field, and a vortex (xuanwo) thrown ahead as its main skill.
#include <vector>

#include "heroes/base/HeroCycle.h"

class DilongCtrl : public HeroCycle {
 public:
  float tuciLen = 4.5f;  // tuci = charge: length of the run
  Vector3 tuci_start;
  bool canTuci = false;
  std::vector<int> guaiIDList;  // monsters the current charge has hit

  DilongCtrl();
  void start() override;

 protected:
  void mainStep(float dt) override;
  void stateWork(float dt) override;
  void beforeTaps() override;

 private:
  void charge(float dt);
  void endCharge();
  void selfHealRoll();
};
