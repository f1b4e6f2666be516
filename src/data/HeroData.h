#pragma once
// Derived stats of one hero kind: table values at the saved level, the three
// equipped pieces and the suit bonus. Refilled by SingtonData::hesuanHero.
#include <string>

class HeroData {
 public:
  struct HeroMsg {
    int hp = 0;
    int gong = 0;    // attack, physical or magic
    int moFang = 0;  // magic defence
    int wuFang = 0;  // physical defence
    int baoji = 0;   // critical value
    int shanbi = 0;  // dodge
    int speed = 0;
    std::string atkspeed;
    int upGold = 0;   // gold for the next level-up
    int upCard = 0;   // hero medals for the next advancement
    int getCard = 0;  // hero medals to recruit the hero
    bool ifWugong = false;  // physical attacker
    int hp_add = 0, mf_add = 0, wf_add = 0, gong_add = 0;      // per level in this band
    int stUp_hp = 0, stUp_gong = 0, stUp_wf = 0, stUp_mf = 0;  // gains of the next advancement
    int buyOfZuan = 0;
    int foucusMax = 0;  // most monsters engaging the hero at once
    bool ifGoAir = false;
    // red dots of the hero panel
    bool ifLkUp = false, ifEquip = false, ifSkUp = false, ifStUp = false;
    bool ifAllEnd = false, ifWqHd = false, ifFjHd = false, ifSpHd = false;
    bool ifSk1 = false, ifSk2 = false, ifSk3 = false;
  };

  struct EquipMsg {
    bool ifSuit = false;
    int gong = 0, mofang = 0, wufang = 0, hp = 0;  // of the equipped pieces
    int stGong = 0, stMf = 0, stWf = 0, stHp = 0;  // suit bonus
  };

  // Stats at the saved level before equipment.
  struct HerBaseIns {
    int gong = 0, moFang = 0, wuFang = 0, hp = 0;
  };

  HeroMsg heroMsg;
  EquipMsg equipMsg;
  HerBaseIns baseIns;
};
