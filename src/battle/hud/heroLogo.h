#pragma once
// A hero avatar button: a click gives it its sprite set (normal, highlighted,
// pressed, disabled) and from then on the image swaps with the button state.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace eng { class Button; }

class heroLogo : public eng::Component {
 public:
  eng::Ref<eng::Button> button;
  std::string normalSprite, highlightedSprite, pressedSprite, disabledSprite;

  void awake() override;
  void update() override;
  void OnClickButton();

 private:
  bool spriteSwap_ = false;
};
