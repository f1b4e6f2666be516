#pragma once
// Trial script: a button that slides its object to (0.2, 0.2, 0.2).
#include "engine/component.h"

class TstBtn : public eng::Component {
 public:
  void move();
};
