// Camera fit by aspect class and the viewport shake.
#include "battle/effects/CamManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/cam_shake.h"
#include "battle_fixture.h"
#include "engine/camera.h"
#include "engine/sprite.h"

namespace {
using ST = GameData::scType;

eng::Camera* cam() {
  auto* o = eng::world().findWithTag(GameData::tagMainCamera);
  return o ? o->get<eng::Camera>() : nullptr;
}

// Steps until the running shake ends; its length in seconds.
float shakeLength(cam_shake& cs) {
  int n = 0;
  while (cs.isshakeCamera && n < 1000) {
    eng::world().step();
    ++n;
  }
  return float(n) * eng::Time::kStep;
}
}  // namespace

TEST(CameraFit, TableByAspectClass) {
  struct Case {
    ST st;
    float size, shift;
  };
  const Case cases[] = {{ST::st_pad, 8, 0},    {ST::st_166, 6.2f, 0}, {ST::st_190, 5.4f, 0}, {ST::st_205, 5.4f, 0},
                        {ST::st_220, 5.4f, 0}, {ST::st_180, 5.4f, -1.5f}, {ST::st_230, 5.1f, 0}};
  for (auto c : cases) {
    auto f = CamManager::fitFor(c.st);
    EXPECT_TRUE(f.resize);
    EXPECT_FLOAT_EQ(f.size, c.size) << int(c.st);
    EXPECT_FLOAT_EQ(f.shiftX, c.shift) << int(c.st);
  }
  EXPECT_FALSE(CamManager::fitFor(ST(42)).resize);
}

// At every screen shape the fitted view holds the crystal and its four
// circles whole and the field's lanes from top to bottom, and the ground and
// sky behind the field reach past every edge of the view.
TEST_F(BattleWorld, EveryScreenShapeShowsTheCirclesWholeOverGroundToItsEdges) {
  const std::pair<int, int> sizes[] = {{1024, 768}, {1280, 768}, {1280, 720}, {1920, 1080}, {960, 540},
                                       {1440, 720}, {2340, 1080}, {2400, 1080}, {2560, 1080}};
  for (auto [sw, sh] : sizes) {
    SCOPED_TRACE(std::to_string(sw) + "x" + std::to_string(sh));
    eng::world().setScreenSize(sw, sh);
    data().initScreenData(sw, sh);
    eng::world().loadScene(scenes::kMenuScene);
    step();
    enter("1-2");
    ASSERT_NE(cam(), nullptr);
    const eng::Vec3 lo = cam()->screenToWorldPoint({0, 0, 0}), hi = cam()->screenToWorldPoint({float(sw), float(sh), 0});
    auto whole = [&](const std::string& path, float half) {
      auto* o = eng::world().find(path);
      ASSERT_NE(o, nullptr) << path;
      const eng::Vec3 p = o->position();
      EXPECT_TRUE(p.x - half >= lo.x && p.x + half <= hi.x && p.y - half >= lo.y && p.y + half <= hi.y)
          << path << " at " << p.x << "," << p.y << " view x " << lo.x << ".." << hi.x;
    };
    whole("shuijing", 0.6f);
    for (int i = 1; i <= 4; ++i) whole("shuijing/fazhen" + std::to_string(i), 0.46f);  // the ring's radius
    const FatRect& war = data().warRect;
    EXPECT_LE(lo.y, war.y1 + 0.5f);  // the lanes run from about 0.5 inside the field's edges
    EXPECT_GE(hi.y, war.y2 - 0.5f);
    for (const char* name : {"dibanBg1", "scenObj1"}) {
      auto* o = eng::world().find(name);
      ASSERT_NE(o, nullptr) << name;
      const eng::Vec3 p = o->position();
      const eng::Vec2 s = o->get<eng::SpriteRenderer>()->size;
      EXPECT_LE(p.x - s.x / 2, lo.x) << name;
      EXPECT_GE(p.x + s.x / 2, hi.x) << name;
    }
    const auto* g = eng::world().find("dibanBg1");
    EXPECT_LE(g->position().y - g->get<eng::SpriteRenderer>()->size.y / 2, lo.y);
    const auto* sky = eng::world().find("scenObj1");
    EXPECT_GE(sky->position().y + sky->get<eng::SpriteRenderer>()->size.y / 2, hi.y);
  }
}

TEST_F(BattleWorld, CameraFitsWhenTheBattleStarts) {
  struct Case {
    ST st;
    float size, x;
  };
  // The scene places the camera with size 5.4 so that the fitted view of the
  // 16:9 test screen starts at x -7.2: the field's turret circles show whole.
  const Case cases[] = {{ST::st_180, 5.4f, 2.4f}, {ST::st_pad, 8, 2.55f}, {ST(42), 5.4f, 2.4f}};
  for (auto c : cases) {
    data().scType = c.st;
    eng::world().loadScene(scenes::kMenuScene);
    step();
    enter("1-2");
    ASSERT_NE(cam(), nullptr);
    EXPECT_FLOAT_EQ(cam()->orthographicSize, c.size) << int(c.st);
    EXPECT_FLOAT_EQ(cam()->obj().position().x, c.x) << int(c.st);
  }
}

TEST_F(BattleWorld, ShakeLengthIsTheOneStoredBefore) {
  enter("1-2");
  cam_shake* cs = battle::shake();
  ASSERT_NE(cs, nullptr);
  cs->shake_xiao();  // the first shake runs the start's 0.4 s, at amplitude 3
  EXPECT_FLOAT_EQ(cs->shakeLevel, 3);
  EXPECT_NEAR(shakeLength(*cs), 0.4f, 0.021f);
  cs->shake();  // now the small shake's 0.2 s
  EXPECT_NEAR(shakeLength(*cs), 0.2f, 0.021f);
  cs->shake_xiao();  // the strong shake stored 0.4 s
  EXPECT_NEAR(shakeLength(*cs), 0.4f, 0.021f);
  EXPECT_EQ(cs->ii, 3);
  EXPECT_EQ(cam()->viewport, (eng::Rect{0, 0, 1, 1}));
}

TEST_F(BattleWorld, ShakeJittersLeftAndBottomOnly) {
  enter("1-2");
  cam_shake* cs = battle::shake();
  ASSERT_NE(cs, nullptr);
  cs->shake();
  bool moved = false;
  for (int i = 0; i < 15; ++i) {
    step();
    eng::Rect v = cam()->viewport;
    EXPECT_GE(v.x, -0.005f - 1e-6f);
    EXPECT_LE(v.x, 0.025f + 1e-6f);
    EXPECT_GE(v.y, -0.005f - 1e-6f);
    EXPECT_LE(v.y, 0.025f + 1e-6f);
    EXPECT_NEAR(v.x + v.w, 1, 1e-5f);
    EXPECT_NEAR(v.y + v.h, 1, 1e-5f);
    moved |= v.x != 0 || v.y != 0;
  }
  EXPECT_TRUE(moved);
  // A request during the shake changes the amplitude, not the length.
  float left = cs->shakeTime;
  cs->shake_xiao();
  EXPECT_FLOAT_EQ(cs->shakeTime, left);
  EXPECT_FLOAT_EQ(cs->shakeLevel, 3);
  shakeLength(*cs);
  EXPECT_EQ(cam()->viewport, (eng::Rect{0, 0, 1, 1}));
}

TEST_F(BattleWorld, PausedShakeStandsStill) {
  enter("1-2");
  cam_shake* cs = battle::shake();
  ASSERT_NE(cs, nullptr);
  cs->shake();
  step(3);
  eng::world().setTimeScale(0);
  eng::Rect v = cam()->viewport;
  float left = cs->shakeTime;
  step(50);
  EXPECT_EQ(cam()->viewport, v);
  EXPECT_FLOAT_EQ(cs->shakeTime, left);
  EXPECT_TRUE(cs->isshakeCamera);
  eng::world().setTimeScale(1);
  shakeLength(*cs);
  EXPECT_EQ(cam()->viewport, (eng::Rect{0, 0, 1, 1}));
}
