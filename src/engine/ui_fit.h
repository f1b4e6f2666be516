#pragma once
// A dialog kept in the room a canvas leaves between the bars along the
// screen's edges, at every screen shape: centred in that room and scaled down
// to fit it, never below minScale so its text stays readable. A dialog that
// cannot fit at minScale stands whole on the screen instead, drawn over the
// bars. For a direct child of a canvas: the fit owns the object's anchor and
// scale, its localPosition stays the game's offset (one parked off screen
// stays parked).
#include "engine/component.h"

namespace eng {

class FitInRoom : public Component {
 public:
  // Canvas units kept clear at each edge of the screen, and beside the room's edges.
  float left = 0, right = 0, bottom = 0, top = 0;
  float margin = 0;
  float minScale = 1;

  void fit();
  void awake() override { fit(); }
  void onEnable() override { fit(); }
  // A window resized while the dialog shows.
  void lateUpdate() override;

 private:
  int fitW_ = 0, fitH_ = 0;
};

}  // namespace eng
