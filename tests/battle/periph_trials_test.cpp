// The trial battle scripts on plain objects in a real Battle2.
#include <string>
#include <vector>

#include "battle/trials/Dandao.h"
#include "battle/trials/TecstApp.h"
#include "battle/trials/TestObj.h"
#include "battle/trials/zd_zhui.h"
#include "battle_fixture.h"
#include "platform/log.h"

// Runs the trial scripts on objects placed by hand in an entered battle scene: a thrown shell,
// curving bullets and a tester that reports through the log. Each test sets positions and
// references first and then steps the world, since throws and flights advance only with the steps.
// Log output is gathered in lines while a capture is installed, and TearDown removes it again.
class Trials : public BattleWorld {
 protected:
  std::vector<std::string> lines;
  void captureLog() {
    plat::setLogLevel(plat::LogLevel::Debug);
    // The callback holds this, so it must not outlive the fixture.
    plat::setLogCapture([this](plat::LogLevel, std::string_view t) { lines.emplace_back(t); });
  }
  void TearDown() override {
    plat::setLogCapture(nullptr);
    plat::setLogLevel(plat::LogLevel::Info);
    BattleWorld::TearDown();
  }
};

TEST_F(Trials, DandaoRisesLandsAndStops) {
  enter("1-2");
  auto* o = eng::world().create("shell");
  o->localPosition = {1, 0.5f, 0};
  auto* d = o->add<Dandao>();
  step();
  float top = 0.5f;
  // The shell throws itself without a call. The limit of 100 steps keeps one that never lands from
  // hanging the test; the assert below then fails.
  for (int i = 0; i < 100 && d->state == 1; ++i) {
    step();
    top = std::max(top, o->position().y);
  }
  ASSERT_EQ(d->state, 0);
  EXPECT_GT(top, 0.9f);                   // a real arc, not a slide
  EXPECT_LT(o->position().x, 1);          // thrown to the left
  EXPECT_NEAR(o->position().y, 0.5f, 0.08f);  // back about where it left
  eng::Vec3 landed = o->position();
  run(1);
  EXPECT_EQ(o->position().x, landed.x);
  EXPECT_EQ(o->position().y, landed.y);
  d->jitui_xt(true);  // thrown again, now to the right
  run(1);
  EXPECT_EQ(d->state, 0);
  EXPECT_GT(o->position().x, landed.x);
}

TEST_F(Trials, VolleyOfSevenBulletsCurvesToItsPointAndGoes) {
  enter("1-2");
  auto& w = eng::world();
  int made = 0;
  // The builder counts each bullet as it is made. It refers to a local variable, so the template
  // must not be used after this test.
  w.registerTemplate("testZidan", [&made](eng::SceneObject& root) {
    root.add<zd_zhui>();
    ++made;
  });
  auto* from = w.create("start");
  from->localPosition = {-3, 1, 0};
  auto* app = w.create("volley")->add<TecstApp>();
  app->start = from->ref();
  app->zidan = "testZidan";
  step();
  app->castSk();
  auto count = [&] {
    int n = 0;
    // A bullet that has asked for its removal no longer counts, even if it is still in the world.
    w.forEach([&](eng::SceneObject& o) { n += o.name == "zidan" && !o.destroyRequested(); });
    return n;
  };
  std::vector<float> offsets;
  for (int i = 0; i < 91; ++i) {  // one bullet every 0.3 s, each at +0.3 or -0.2 from the start
    int before = made;
    step();
    if (made > before)
      w.forEach([&](eng::SceneObject& o) {
        // Speed 0 picks out the bullet made in this step, which has not moved yet. The start is at
        // height 1, so a bullet at 1.3 gives 0.3 and one at 0.8 gives -0.2.
        if (o.name == "zidan" && o.get<zd_zhui>()->moveSpeed == 0) offsets.push_back(o.position().y - 1);
      });
  }
  EXPECT_EQ(made, 7);
  ASSERT_EQ(offsets.size(), 7u);
  for (float d : offsets) EXPECT_TRUE(std::abs(d - 0.3f) < 1e-4f || std::abs(d + 0.2f) < 1e-4f) << d;
  run(3);
  EXPECT_EQ(count(), 0);  // every bullet reached (4.9, 0) and removed itself
}

TEST_F(Trials, BulletBelowTheStartTurnsTheOtherWay) {
  enter("1-2");
  auto& w = eng::world();
  auto* up = w.create("zidan");
  up->localPosition = {0, 0.3f, 0};
  auto* a = up->add<zd_zhui>();
  auto* down = w.create("zidan");
  down->localPosition = {0, -0.2f, 0};
  auto* b = down->add<zd_zhui>();
  step();
  EXPECT_GE(a->circleAngle, 20);
  EXPECT_LT(a->circleAngle, 29);
  // The lower bullet starts at -20 and may have gained one step's turn, at 11 a second.
  EXPECT_LE(b->circleAngle, -20 + 11 * eng::Time::kStep + 1e-4f);
  // Speed begins at 9.2 and grows by 10 a second; one step has passed.
  EXPECT_FLOAT_EQ(a->moveSpeed, 9.2f + 10 * eng::Time::kStep);
}

TEST_F(Trials, CardRowLogAndArcTest) {
  enter("1-2");
  captureLog();
  auto& w = eng::world();
  auto* t = w.create("tester")->add<TestObj>();
  auto* shell = w.create("shell");
  shell->localPosition = {0, 0, 0};
  auto* d = shell->add<Dandao>();
  auto* goal = w.create("goal");
  goal->localPosition = {3, 4, 0};
  t->startobj = shell->ref();
  t->endobj = goal->ref();
  run(1);  // the shell's own throw at start is over
  // Without this wait, state 1 after startPao could still be the first throw.
  ASSERT_EQ(d->state, 0);
  lines.clear();
  t->tst();
  int rows = 0;
  // rfind from position 0 matches only at the front of the line, so this counts lines that begin
  // with the marker.
  for (auto& l : lines) rows += l.rfind(">>>>>>>>>>>>>>>>>> ", 0) == 0;
  EXPECT_EQ(rows, 24);
  EXPECT_NE(lines.front(), ">>>>>>>>>>>>>>>>>> ");  // the row exists: its first column is not empty
  lines.clear();
  float x = shell->position().x;
  t->startPao();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].rfind("longth:  ", 0), 0u);
  EXPECT_EQ(d->state, 1);
  run(1);
  EXPECT_GT(shell->position().x, x);
}
