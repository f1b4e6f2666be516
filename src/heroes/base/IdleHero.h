#pragma once
// Stand-in for the hero kinds whose own classes are not written yet: it is
// set up from the hero stats like every hero, comes on and goes off the field,
// can be selected and sent walking, takes hits and dies, and otherwise idles.
#include "heroes/base/HeroBase.h"

class IdleHero : public HeroBase {
 public:
  explicit IdleHero(GameData::HeroType kind);
  float speed = 4;

  void start() override;
  void update() override;

 private:
};
