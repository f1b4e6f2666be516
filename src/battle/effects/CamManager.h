#pragma once
// Fits the battle camera to the screen's aspect class when the scene starts.
#include "data/FatRect.h"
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

  // Where the battle scene puts its camera before the fit, on a screen of
  // this aspect (width / height): the narrow field's view starts just left of
  // the turret circles, the wide one is centred on its field.
  static float homeX(GameData::scType st, float aspect);
  static constexpr float kHomeSize = 5.4f;
  // The world rectangle the fitted camera shows: what the backdrop must cover.
  static FatRect viewFor(GameData::scType st, float aspect);
};
