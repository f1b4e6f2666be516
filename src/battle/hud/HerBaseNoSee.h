#pragma once
// A tutorial overlay's backdrop: a press hides the overlay (its parent); with
// pam 1 it also resumes the paused game. Other values of pam do nothing.
#include "engine/component.h"

class HerBaseNoSee : public eng::Component {
 public:
  int pam = 0;

  void update() override;
  void onPress();
};
