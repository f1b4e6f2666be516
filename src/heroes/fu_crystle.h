#pragma once
// The allied turret a crystal tower circle builds (tag "Fushui").
#include "battle/EnemyAttackEventArgs.h"
#include "engine/component.h"

class fu_crystle : public eng::Component {
 public:
  bool isMagic = false;

  void beDamaged(eng::SceneObject* sender, const EnemyArgsPtr& e);
  void castAttack();
};
