#pragma once
// Trial script: logs every press of the primary pointer button.
#include "engine/component.h"

class NoTouch : public eng::Component {
 public:
  void update() override;
  void Click();
};
