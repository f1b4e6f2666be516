#pragma once
// Fits the battle camera to the screen's aspect class when the scene starts.
#include "engine/component.h"

class CamManager : public eng::Component {
 public:
  void start() override;
};
