#pragma once
// The damage entry on every monster object: hero-side and card hits arrive here.
#include "battle/records/AttackEventArgs.h"
#include "battle/records/CardEventArgs.h"
#include "engine/component.h"

class GuaiCtrl;

class EneBeDam : public eng::Component {
 public:
  void eneBeDam(eng::SceneObject* sender, const AttackArgsPtr& e);
  void eneBeDamCard(eng::SceneObject* sender, const CardArgsPtr& e);
  // The monster component of the same object (valid for this step).
  GuaiCtrl* getCompOfGuai();
};
