/*
 * Declares a component whose state and attack-argument event are public, so outside code can read,
 * set or subscribe directly.
 */
#pragma once
// The summoned little dragon (not a HeroBase).
#include "battle/AttackEventArgs.h"
#include "engine/component.h"
#include "engine/event.h"

class Xiaolong : public eng::Component {
 public:
  bool isOnline = false;
  int foucusCount = 0;
  float mainSkillTimer = 0, mainSkillCd = 0;
  eng::Event<AttackArgsPtr> OnDamagedHandler;

  void resetIns(int lv);
  void doByMSG(int msgID);
};
