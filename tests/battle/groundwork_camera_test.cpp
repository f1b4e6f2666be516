// Camera fit by aspect class and the viewport shake.
#include <cmath>

#include "battle/effects/CamManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/cam_shake.h"
#include "battle_fixture.h"
#include "engine/camera.h"
#include "engine/sprite.h"
#include "engine/ui.h"

namespace {
using ST = GameData::scType;

eng::Camera* cam() {
  auto* o = eng::world().findWithTag(GameData::tagMainCamera);
  return o ? o->get<eng::Camera>() : nullptr;
}

// The menu again on a screen of this size, so the next battle is framed for it.
void menuAtShape(int sw, int sh) {
  eng::world().setScreenSize(sw, sh);
  SingtonData::getInstance().initScreenData(sw, sh);
  eng::world().loadScene(scenes::kMenuScene);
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

// The frame by screen: never less than the aspect class's size, the circles
// and the field's end inside the view, the field between the bars, and the
// monsters' birth out of sight.
TEST(CameraFit, FrameHoldsTheFieldBetweenTheBars) {
  struct Case {
    int w, h;
    ST st;
    FatRect war;
    float born;
  };
  const FatRect narrow{-6.52f, 12, -3.75f, 4}, wide{-6.7f, 14.7f, -4.2f, 4.8f};
  const Case cases[] = {{1280, 720, ST::st_180, narrow, 13},  {1024, 768, ST::st_pad, wide, 16.5f},
                        {1280, 768, ST::st_166, narrow, 13},  {1440, 720, ST::st_190, wide, 16.5f},
                        {2340, 1080, ST::st_205, wide, 16.5f}, {2400, 1080, ST::st_220, wide, 16.5f},
                        {2560, 1080, ST::st_230, wide, 16.5f}, {1280, 720, ST(42), narrow, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const auto f = CamManager::frameFor(c.st, c.w, c.h, c.war, c.born);
    const FatRect v = CamManager::viewOf(f, float(c.w) / float(c.h));
    EXPECT_GE(f.size, CamManager::baseSize(c.st));
    EXPECT_LE(v.x1, -7.16f - 0.15f + 1e-4f);
    EXPECT_GE(v.x2, c.war.x2 + 0.3f - 1e-4f);
    EXPECT_LE(v.x2, c.born - 0.4f + 1e-4f);
    const float perUnit = 2 * f.size / (float(c.h) / eng::canvasScaleFor(c.w, c.h));  // world per canvas unit
    EXPECT_GE(v.y2 - CamManager::kTopBar * perUnit, c.war.y2 - 1e-4f);
    EXPECT_LE(v.y1 + CamManager::kBottomBar * perUnit, c.war.y1 + 1e-4f);
  }
  // 16:9 needs only a little more than its class's size for the margin.
  EXPECT_NEAR(CamManager::frameFor(ST::st_180, 1280, 720, narrow, 13).size, 5.52f, 0.01f);
}

// At every screen shape the fitted view holds the crystal and its four
// circles whole and the field's lanes from top to bottom, and the ground and
// sky behind the field reach past every edge of the view.
TEST_F(BattleWorld, EveryScreenShapeShowsTheCirclesWholeOverGroundToItsEdges) {
  const std::pair<int, int> sizes[] = {{1024, 768}, {1280, 768}, {1280, 720}, {1920, 1080}, {960, 540},
                                       {1440, 720}, {2340, 1080}, {2400, 1080}, {2560, 1080}};
  for (auto [sw, sh] : sizes) {
    SCOPED_TRACE(std::to_string(sw) + "x" + std::to_string(sh));
    menuAtShape(sw, sh);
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
    // The ring's radius and a margin from the screen's edge.
    for (int i = 1; i <= 4; ++i) whole("shuijing/fazhen" + std::to_string(i), 0.46f + 0.1f);
    // The field's corners lie clear of the top bar and of the bottom row.
    const FatRect& war = data().warRect;
    const float topBar = eng::world().find("Canvas/PanelTop")->screenRect().y;
    const eng::Rect row = eng::world().find("Canvas/panalRtDown")->screenRect();
    const float bottomBar = row.y + row.h;
    const eng::Vec3 up = cam()->worldToScreenPoint({war.x1, war.y2, 0}), down = cam()->worldToScreenPoint({war.x1, war.y1, 0});
    EXPECT_LE(up.y, topBar + 0.5f);
    EXPECT_GE(down.y, bottomBar - 0.5f);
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
  for (ST st : {ST::st_180, ST::st_pad, ST(42)}) {
    SCOPED_TRACE(int(st));
    data().scType = st;
    eng::world().loadScene(scenes::kMenuScene);
    step();
    enter("1-2");
    ASSERT_NE(cam(), nullptr);
    const auto f = CamManager::frameFor(st, eng::world().screenWidth(), eng::world().screenHeight(), data().warRect,
                                        data().bornRect.x1);
    EXPECT_FLOAT_EQ(cam()->orthographicSize, f.size);
    EXPECT_FLOAT_EQ(cam()->obj().position().x, f.x);
    EXPECT_FLOAT_EQ(cam()->obj().position().y, f.y);
  }
}

// A boss born at the far end of its birth range shows whole from its first
// step, the circles still whole; once it is gone the view eases back home.
TEST_F(BattleWorld, ABossIsWholeOnScreenFromItsBirth) {
  const std::pair<int, int> sizes[] = {{1280, 720}, {1024, 768}, {2400, 1080}, {2340, 1080}};
  for (auto [sw, sh] : sizes) {
    SCOPED_TRACE(std::to_string(sw) + "x" + std::to_string(sh));
    menuAtShape(sw, sh);
    step();
    enter("2-35");
    ASSERT_NE(cam(), nullptr);
    const float size = cam()->orthographicSize, x = cam()->obj().position().x;
    SpawnManager* sp = battle::spawnMgr();
    ASSERT_NE(sp, nullptr);
    eng::SceneObject* boss = sp->spawnMonster(GameData::GuaiType::BossFenmo, {float(data().bornGuai) * 0.1f + 1, 1.2f, 0});
    ASSERT_NE(boss, nullptr);
    step();
    const eng::Vec3 lo = cam()->screenToWorldPoint({0, 0, 0}), hi = cam()->screenToWorldPoint({float(sw), float(sh), 0});
    const float half = boss->get<eng::SpriteRenderer>()->size.x * std::fabs(boss->localScale.x) / 2;
    EXPECT_LE(boss->position().x + half, hi.x);
    EXPECT_LE(lo.x, -7.16f - 0.1f);  // the turret circles' rings with a margin
    // The ground behind reaches the widened view's edges.
    auto* g = eng::world().find("dibanBg2");
    ASSERT_NE(g, nullptr);
    EXPECT_GE(g->position().x + g->get<eng::SpriteRenderer>()->size.x / 2, hi.x);
    EXPECT_LE(g->position().x - g->get<eng::SpriteRenderer>()->size.x / 2, lo.x);
    // Gone: back to the usual frame.
    sp->removeDeathGuai(boss);
    boss->destroy();
    run(4);
    EXPECT_NEAR(cam()->orthographicSize, size, 1e-3f);
    EXPECT_NEAR(cam()->obj().position().x, x, 1e-3f);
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
