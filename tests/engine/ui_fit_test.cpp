// A dialog fitted to the room between the bars along the screen's edges.
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "engine/ui_fit.h"
#include "engine/world.h"

using namespace eng;

namespace {
class FitRoom : public ::testing::Test {
 protected:
  void SetUp() override { resetWorld(); }
  void TearDown() override { resetWorld(); }
  // A 900x560 dialog on a fresh canvas, kept clear of bars of these heights.
  SceneObject* dialog(int sw, int sh, float bottom, float top) {
    world().setScreenSize(sw, sh);
    SceneObject* canvas = world().create("Canvas");
    canvas->add<Canvas>();
    SceneObject* d = makeUI("dlg", canvas, {0, 0}, {900, 560});
    auto* fit = d->add<FitInRoom>();
    fit->bottom = bottom, fit->top = top, fit->margin = 8, fit->minScale = 0.8f;
    fit->fit();
    world().step();
    return d;
  }
};
}  // namespace

TEST_F(FitRoom, CentredInTheRoomAndScaledDownNeverBelowItsLeast) {
  struct Case {
    const char* name;
    int sw, sh;
    float bottom, top;
    Rect want;  // pixels, origin bottom-left
  };
  const Case cases[] = {
      // 720 units high: 509 of room, scaled to it, centred between the bars.
      {"16:9", 1280, 720, 105, 90, {230.98f, 113, 818.04f, 509}},
      {"20:9", 2400, 1080, 105, 90, {586.47f, 169.5f, 1227.05f, 763.5f}},
      // 960 units high: room to spare, full size, centred in the room.
      {"4:3", 1024, 768, 105, 90, {152, 166, 720, 448}},
      // Too little room: at its least scale, centred, over both bars.
      {"tall bars", 1280, 720, 200, 200, {280, 136, 720, 448}},
      // ... and pushed only as far as keeps it whole on screen.
      {"one tall bar", 1280, 720, 400, 0, {280, 272, 720, 448}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect r = dialog(c.sw, c.sh, c.bottom, c.top)->screenRect();
    EXPECT_NEAR(r.x, c.want.x, 0.05f);
    EXPECT_NEAR(r.y, c.want.y, 0.05f);
    EXPECT_NEAR(r.w, c.want.w, 0.05f);
    EXPECT_NEAR(r.h, c.want.h, 0.05f);
    resetWorld();
  }
}

TEST_F(FitRoom, ParkedStaysParkedAndAResizedScreenRefits) {
  SceneObject* d = dialog(1280, 720, 105, 90);
  d->localPosition = {0, 3000, 0};
  world().step();
  EXPECT_GT(d->screenRect().y, 720);  // off screen, as the game parked it
  d->localPosition = {};
  world().setScreenSize(1024, 768);
  world().step();
  const Rect r = d->screenRect();
  EXPECT_NEAR(r.y, 166, 0.05f);
  EXPECT_NEAR(r.h, 448, 0.05f);
}
