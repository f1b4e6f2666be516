#pragma once
// The hero summon effect (zhaohuan = summon): brings the hero with tag
// toUpHero onto the field at toUpPos, fills hero-bar slot logoPos.
// 0.6 s: shown in place and held; 1.3 s: on the field and listed; 1.6 s: acting.
#include <string>

#include "data/Vec.h"
#include "engine/component.h"

class HeroBase;

class zhaohuan : public eng::Component {
 public:
  std::string toUpHero;
  Vector3 toUpPos;
  int logoPos = 0;
  bool ifSelet = false;

  // Effect 20 at pos carrying a summon for the hero tagged heroTag; a plain
  // object when the effect manager has no template.
  static zhaohuan* create(Vector3 pos, const std::string& heroTag, int logoPos, bool ifSelet);

  void start() override;
  void update() override;
  void heroShow();
  void heroUp();
  void dlCtrl();
  int stepsDone() const { return steps_; }

 private:
  HeroBase* hero();
  int steps_ = 0;
};
