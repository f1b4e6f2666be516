#pragma once
// A dialog's shade: on an object with an image, everything drawn before that
// image is darkened over the whole screen, whatever the screen's shape, while
// some of the image lies on the screen.
#include "engine/component.h"

namespace eng {

class ScreenDim : public Component {
 public:
  float alpha = 0.55f;
};

}  // namespace eng
