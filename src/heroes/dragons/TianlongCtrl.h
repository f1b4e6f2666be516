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
  void HeroInit();

 protected:
  const Rules& rules() const override;
  QS mainSkillState() const override { return QS::Skill_1; }
  const std::string& idleClip() const override;
  float deathClipSpeed() const override { return 0.9f; }
  void mainStep(float dt) override;
  void stateWork(float dt) override;

 private:
  void flash();
};
