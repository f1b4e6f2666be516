#pragma once
// Frames the battle camera for the screen it runs on: the field whole between
// the HUD's bars, the crystal's circles whole with a margin, and monsters
// coming in from beyond the right edge. A boss is shown whole from the moment
// it is born: the view widens to the right for it and eases back once the
// boss is inside the usual view. Only the view changes with the screen; the
// field's world stays as it is.
#include "data/FatRect.h"
#include "data/GameData.h"
#include "engine/component.h"

class SingtonData;

class CamManager : public eng::Component {
 public:
  SingtonData* sington = nullptr;  // the process-wide data object
  void start() override;
  void lateUpdate() override;

  // The HUD's bars over the field, in canvas units: the top bar and the bottom row of panels.
  static constexpr float kTopBar = 90, kBottomBar = 105;
  static constexpr float kHomeSize = 5.4f;

  // The least size the aspect class shows (tablets see more of the field's height).
  static float baseSize(GameData::scType st);

  struct Frame {
    float x = 0, y = 0;        // the camera's place
    float size = kHomeSize;  // half the view's height
  };
  // The camera on a screen of width x height pixels, for the field `war`
  // whose monsters are born from x bornX on.
  static Frame frameFor(GameData::scType st, int width, int height, const FatRect& war, float bornX);
  // The world rectangle a frame shows: what the backdrop must cover.
  static FatRect viewOf(const Frame& f, float aspect);
  // The frame of this battle on the current screen.
  static Frame current();
  // A frame whose view reaches x `right`: moved right as far as the circles
  // stay whole, then widened from its left edge.
  static Frame reaching(const Frame& home, float aspect, float right);
  // All the world this battle's views show, from the usual one to a boss's
  // at the far end of its birth range: what the backdrop must cover.
  static FatRect allViews();

 private:
  Frame home_;
  float bossRight() const;  // where the bosses' bodies end on the right; very low without one
};
