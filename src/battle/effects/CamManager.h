#pragma once
// Fits the battle camera to the screen's aspect class when the scene starts.
#include "data/GameData.h"
#include "engine/component.h"

class SingtonData;

class CamManager : public eng::Component {
 public:
  SingtonData* sington = nullptr;  // the process-wide data object
  void start() override;

  struct Fit {
    bool resize = false;
    float size = 0;
    float shiftX = 0;  // added to the camera's x
  };
  static Fit fitFor(GameData::scType st);
};
