#pragma once
// The allied turret that the crystal's tower circles build (tag "Fushui").
// Its own lives and shooting come with the turret's behaviour.
#include "battle/EnemyAttackEventArgs.h"
#include "engine/component.h"

class fu_crystle : public eng::Component {
 public:
  bool isMagic = false;  // set by the crystal right after it builds the turret
  int hits = 0;          // monster hits taken

  void beDamaged(eng::SceneObject* /*sender*/, const EnemyArgsPtr& /*e*/) {}
  void castAttack() {}
};
