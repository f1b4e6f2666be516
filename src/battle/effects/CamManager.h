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
  // this aspect (width / height) with a field ending at fieldRight: the fitted
  // view starts just left of the turret circles behind the crystal and,
  // where it is wide enough, is centred between them and the field's end.
  static float homeX(GameData::scType st, float aspect, float fieldRight);
  static constexpr float kHomeSize = 5.4f;
  // The world rectangle the fitted camera shows: what the backdrop must cover.
  static FatRect viewFor(GameData::scType st, float aspect, float fieldRight);
};
