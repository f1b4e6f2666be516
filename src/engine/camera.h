#pragma once
// The orthographic camera: its object's position is the view centre.
#include "engine/component.h"
#include "engine/math.h"

namespace eng {

class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the view height in world units
  Rect viewport{0, 0, 1, 1};   // normalised screen rectangle
  Color background{0.1f, 0.12f, 0.16f, 1};

  // Pixel rectangle of the viewport.
  Rect pixelRect() const;
  float aspect() const;
  Vec3 worldToScreenPoint(Vec3 world) const;
  Vec3 screenToWorldPoint(Vec3 screen) const;
};

}  // namespace eng
