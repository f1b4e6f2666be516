#pragma once
// The hero summon effect (zhaohuan = summon): brings the hero with tag
// toUpHero onto the field at toUpPos, fills hero-bar slot logoPos.
#include <string>

#include "data/Vec.h"
#include "engine/component.h"

class zhaohuan : public eng::Component {
 public:
  std::string toUpHero;
  Vector3 toUpPos;
  int logoPos = 0;
  bool ifSelet = false;

  void start() override;
};
