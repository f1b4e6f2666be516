#pragma once
// A sprite in the world. The window draws the picture at `sprite`; with no
// path, the picture named after the object ("sprites/<name>").
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {

class SpriteRenderer : public Component {
 public:
  std::string sprite;     // sprite path
  Vec2 size{1, 1};        // world units at scale 1
  Color color;
  int sortingOrder = 0;
  bool flipX = false;
  bool circle = false;    // drawn as a circle instead of a rounded box
  bool visible = true;
  double flashUntil = -1;  // game time until which a hit shows as a white flash
};

}  // namespace eng
