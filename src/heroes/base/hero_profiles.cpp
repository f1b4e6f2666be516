// The numbers and rules of the heroes on the hero cycle, one row a kind.
#include <stdexcept>

#include "heroes/base/HeroCycle.h"

const HeroCycle::Profile& HeroCycle::profileOf(GameData::HeroType kind) {
  using HT = GameData::HeroType;
  static const std::string idle = GameData::actIdel, walk = "移动";
  static const std::string fly = "待机和移动";  // the sky dragon hovers and flies with one clip
  // kind, idle clip, main skill, death clip speed; speed, attack and search range;
  // strike, skill 1, skill 2 and main moments; attack cooldown; targeting rules;
  // walk clip, its speed on an order, on a chase over a clip and fresh, whether
  // a chase over a clip frees it; the idle clip's fresh speed.
  static const Profile rows[] = {
      {HT::Dilong, idle, QS::Skill_2, 0.9f, 4, 1.1f, 10, 0.42f, 0.65f, 0.1f, 0.55f, 0.8f,
       {.dropOutsideAlways = true}, walk, 0.7f, 0.7f, -1, false, -1},
      {HT::Tianlong, fly, QS::Skill_1, 0.9f, 3.5f, 10, 10, 0.25f, 0.65f, 0.76f, 1.5f, 0.8f, {}, fly, -1, -1, -1,
       false, -1},
      {HT::Tiejuren, idle, QS::Skill_2, 1.2f, 3.5f, 1.5f, 10, 0.45f, 0.25f, 0.16f, 0.3f, 1,
       {.levelGap = 0.1f, .firstWindUpKeeps = true, .walkInSceneRect = true, .skill1 = QS::BD_sk1_before}, walk,
       0.9f, -1, 0.9f, true, 1.1f},
      {HT::Yuangu, idle, QS::Skill_1, 1.2f, 3, 1.5f, 10, 0.3f, 0.25f, 0.16f, 0.3f, 0.75f,
       {.levelGap = 0.1f, .walkInSceneRect = true}, walk, 1.2f, -1, 1.2f, true, 1.1f},
  };
  for (const Profile& p : rows)
    if (p.kind == kind) return p;
  throw std::logic_error("no hero-cycle profile for this kind");
}
