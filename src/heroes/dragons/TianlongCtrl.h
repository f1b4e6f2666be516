#pragma once
// The sky dragon (tianlong): hovers at range, lines up vertically with its
// target and breathes tornadoes (longjuan) along its row; a roar on the first
// monsters around it, little dragons as helpers, and a landing strike.
#include "heroes/base/HeroCycle.h"

class TianlongCtrl : public HeroCycle {
 public:
  eng::Ref<eng::SceneObject> shot_zui;  // mouth point of the roar and summon flashes

  TianlongCtrl();
  void start() override;

 protected:
  void mainStep(float dt) override;
  void stateWork(float dt) override;

 private:
  void flash();
};
