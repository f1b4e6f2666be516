#pragma once
// The pre-battle panel. Only the drop list exists so far; the panel itself
// comes with the menu screens.
class WarConfig {
 public:
  // Rebuilds SingtonData::lsDrop for the current round: the round's special
  // drop, then gold, then diamonds. `ifNew`: a first clear on normal;
  // `degre`: the difficulty (0 normal, 1 hard, 2 hell).
  static void setLsDrop(bool ifNew, int degre);
};
