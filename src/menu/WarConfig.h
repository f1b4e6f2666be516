#pragma once
// WarConfig: the pre-battle panel on the menu object "warCfg". So far it has
// the drop list and the start a round node asks for; the panel's own screen
// (difficulty, drops, slots, sweeping) fills it later.
#include "engine/component.h"

class WarConfig : public eng::Component {
 public:
  // Rebuilds SingtonData::lsDrop for the current round: the round's special
  // drop, then gold, then diamonds. `ifNew`: a first clear on normal;
  // `degre`: the difficulty (0 normal, 1 hard, 2 hell).
  static void setLsDrop(bool ifNew, int degre);

  // A round node chose SingtonData's scene, round, mode and first-clear flag.
  // Until the panel exists this starts that battle with the panel's defaults
  // (normal difficulty, the saved hero hand): it records the round, counts
  // task 1, saves and loads the battle. False when the round tables lack it.
  bool comBtnRd();
};
