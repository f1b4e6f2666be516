#pragma once
// A sprite in the world. With no art the window draws it as a coloured shape
// labelled with its name.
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
};

}  // namespace eng
