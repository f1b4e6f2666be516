#pragma once
// The soldier-card unit (bing = soldier), kinds 15 to 20.
#include "heroes/HeroBase.h"

class cry_bing : public HeroBase {
 public:
  cry_bing() { npt = GameData::NpcTp::bing; }
  // Called once by the director right after creating the soldier (ht set before).
  void HeroInitByType(GameData::HeroType kind);
};
