/*
 * Builds small object trees in the one global world, advances them with world().step() and checks
 * what the steps did to lifecycle calls, delays, tweens, scene loads and pointer input. Lookups,
 * ray casts and camera conversions are checked directly, without a step. The tests share that
 * world, so EngineTest resets it around each test, and the test outside the fixture does so
 * itself. Pointer input and asynchronous loads are queued first and take effect in a later step,
 * hence the order of set up, step, expect. At time scale 1 a step is 0.02 s, which gives the step
 * counts used with durations.
 */
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/physics.h"
#include "engine/sprite.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"

using namespace eng;

namespace {
// Writes its lifecycle calls, prefixed with its id, to a log that several recorders may share;
// without a log it stays silent. seenAtStart holds the value field had when start ran, and -1
// means that start has not run yet.
struct Recorder : Component {
  std::vector<std::string>* log = nullptr;
  std::string id;
  int field = 0;
  int seenAtStart = -1;
  void start() override {
    seenAtStart = field;
    if (log) log->push_back(id + ".start");
  }
  void update() override { if (log) log->push_back(id + ".update"); }
  void onDestroy() override { if (log) log->push_back(id + ".destroy"); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { resetWorld(); }
  void TearDown() override { resetWorld(); }
  void steps(int n) { for (int i = 0; i < n; ++i) world().step(); }
};
}  // namespace

TEST_F(EngineTest, LookupByTagNameAndPath) {
  World& w = world();
  auto* canvas = w.create("Canvas");
  auto* top = w.create("PanelTop", canvas);
  auto* btn = w.create("ButtonNX", top);
  btn->tag = "UI";
  auto* hidden = w.create("Hidden", canvas);
  hidden->tag = "UI";
  hidden->setActive(false);

  EXPECT_EQ(w.find("Canvas/PanelTop/ButtonNX"), btn);
  EXPECT_EQ(w.find("ButtonNX"), btn);
  EXPECT_EQ(w.findWithTag("UI"), btn);
  // One, not two: Hidden carries the same tag but is inactive.
  EXPECT_EQ(w.findAllWithTag("UI").size(), 1u);
  // Global lookups skip inactive objects; child lookup finds them.
  EXPECT_EQ(w.find("Canvas/Hidden"), nullptr);
  EXPECT_EQ(canvas->find("Hidden"), hidden);
  EXPECT_EQ(canvas->find("PanelTop/ButtonNX"), btn);
  // Switching off the parent is enough to take the button out of the global lookups, though its
  // own active flag was never touched. Its path can still be read.
  top->setActive(false);
  EXPECT_EQ(w.find("Canvas/PanelTop/ButtonNX"), nullptr);
  EXPECT_EQ(w.findWithTag("UI"), nullptr);
  EXPECT_EQ(btn->path(), "Canvas/PanelTop/ButtonNX");
}

TEST_F(EngineTest, StartRunsAfterCreatorFinishedAndBeforeFirstUpdate) {
  std::vector<std::string> log;
  auto* o = world().create("a");
  auto* r = o->add<Recorder>();
  r->log = &log;
  r->id = "a";
  r->field = 7;  // set by the creator after add: start must see it
  world().step();
  EXPECT_EQ(r->seenAtStart, 7);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "a.start");
  EXPECT_EQ(log[1], "a.update");
  // Inactive objects do not start until activated.
  auto* b = world().create("b");
  b->setActive(false);
  auto* rb = b->add<Recorder>();
  world().step();
  // Still -1, so start was held back; after activation it becomes 0, the default of field.
  EXPECT_EQ(rb->seenAtStart, -1);
  b->setActive(true);
  world().step();
  EXPECT_EQ(rb->seenAtStart, 0);
}

TEST_F(EngineTest, DestroyIsDeferredToFrameEndAndHandlesGoEmpty) {
  std::vector<std::string> log;
  auto* parent = world().create("p");
  auto* child = world().create("c", parent);
  auto* r = child->add<Recorder>();
  r->log = &log;
  r->id = "c";
  // The handles are taken while the objects live, so that the test can watch them go empty.
  ObjRef hp = parent->ref(), hc = child->ref();
  Ref<Recorder> hr = r->ref<Recorder>();
  world().step();
  parent->destroy();
  // Handles go empty at once; the objects themselves last until the frame ends.
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hr);
  // destroy() itself must not call onDestroy; that waits for the step below.
  EXPECT_TRUE(log.empty() || log.back() != "c.destroy");
  world().step();
  EXPECT_EQ(log.back(), "c.destroy");
  // Only the parent was destroyed, so a count of 0 shows that the child went with it.
  EXPECT_EQ(world().objectCount(), 0);
}

TEST_F(EngineTest, DelaysFollowGameTime) {
  auto* o = world().create("o");
  auto* c = o->add<Recorder>();
  int once = 0, zero = 0, rep = 0, named = 0;
  c->delay(0.1f, [&] { ++once; });
  c->delay(0, [&] { ++zero; });
  // First due after one step and then on every step, so it has run 5 times when the 0.1 s delay
  // fires.
  c->repeat(0.02f, 0.02f, [&] { ++rep; }, "tick");
  EXPECT_EQ(zero, 0);  // 0 means the next step, not now
  world().step();
  EXPECT_EQ(zero, 1);
  steps(3);
  EXPECT_EQ(once, 0);
  world().step();  // 5 steps = 0.1 s
  EXPECT_EQ(once, 1);
  EXPECT_EQ(rep, 5);

  world().setTimeScale(0);
  steps(10);
  EXPECT_EQ(rep, 5);  // paused
  world().setTimeScale(1);
  c->stopDelay("tick");
  steps(2);
  EXPECT_EQ(rep, 5);

  // Starting a named delay again replaces the running one.
  c->delayNamed("n", 0.1f, [&] { ++named; });
  steps(3);
  // Restarted after 3 of its 5 steps, the delay counts from the beginning again. The first one
  // would have fired 2 steps from here, yet 3 more steps leave named at 0. The fifth step after
  // the restart fires it, once in total.
  c->delayNamed("n", 0.1f, [&] { ++named; });
  steps(3);
  EXPECT_EQ(named, 0);
  steps(2);
  EXPECT_EQ(named, 1);
  EXPECT_FALSE(c->isDelayRunning("n"));

  // A delay dies with its owner.
  int late = 0;
  // Due in 2 steps; 5 pass after its owner is destroyed, and it must still not fire.
  c->delay(0.04f, [&] { ++late; });
  o->destroy();
  steps(5);
  EXPECT_EQ(late, 0);
}

TEST_F(EngineTest, RealtimeDelaysAndTweensRunWhilePaused) {
  auto* o = world().create("o");
  auto* c = o->add<Recorder>();
  int fired = 0;
  c->delayRealtime(0.1f, [&] { ++fired; });
  auto* moving = world().create("m");
  auto* frozen = world().create("f");
  // Lasts 10 steps of real time. The linear ease makes the halfway point predictable: x is 5 after
  // 5 steps. The tween of the other object follows game time and does not move at all.
  tw::localMove(moving, {10, 0, 0}, 0.2f)->setRealtime()->setEase(Ease::Linear);
  tw::localMove(frozen, {10, 0, 0}, 0.2f);
  world().setTimeScale(0);
  steps(5);
  EXPECT_EQ(fired, 1);
  EXPECT_NEAR(moving->localPosition.x, 5, 0.01);
  EXPECT_EQ(frozen->localPosition.x, 0);
  steps(5);
  EXPECT_NEAR(moving->localPosition.x, 10, 0.001);
}

TEST_F(EngineTest, SequenceRunsStepsInOrder) {
  auto* o = world().create("o");
  std::vector<int> order;
  auto seq = tw::sequence(o);
  // The move takes 2 steps, and the callback behind it runs in the step that ends the move. The
  // interval then holds the second callback back for 2 more steps.
  seq->append(tw::localMove(o, {1, 0, 0}, 0.04f))
      ->appendCallback([&] { order.push_back(1); })
      ->appendInterval(0.04f)
      ->appendCallback([&] { order.push_back(2); });
  steps(2);
  EXPECT_NEAR(o->localPosition.x, 1, 1e-4);
  EXPECT_EQ(order, std::vector<int>{1});
  steps(2);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  // A tween dies with its object.
  auto* p = world().create("p");
  // A tween of one second would need 50 steps, so being finished after 2 can only come from the
  // loss of its object.
  auto t = tw::scale(p, {2, 2, 2}, 1);
  p->destroy();
  steps(2);
  EXPECT_TRUE(t->finished());
}

TEST_F(EngineTest, HeldSceneLoadAndKeptObjects) {
  World& w = world();
  w.registerScene("A", [](World& w) { w.create("fromA"); });
  w.registerScene("B", [](World& w) { w.create("fromB"); });
  w.loadScene("A");
  auto* kept = w.create("kept");
  // Made while scene A is active, this object would otherwise go away with fromA when B takes
  // over.
  kept->keepAcrossLoads();
  ObjRef a = w.find("fromA");
  auto op = w.loadSceneAsync("B");
  // Set before the first step, so the load is held from the start: progress waits at 0.9 and A
  // stays active until the flag is turned on, and one step then completes the switch.
  op->allowSceneActivation = false;
  steps(10);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(w.activeScene(), "A");
  op->allowSceneActivation = true;
  world().step();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(w.activeScene(), "B");
  EXPECT_FALSE(a);
  EXPECT_NE(w.find("fromB"), nullptr);
  EXPECT_EQ(w.find("kept"), kept);
}

TEST_F(EngineTest, RaycastPicksTopmostCollider) {
  // Each object gets a collider of 2 by 2 around its position. So low covers x from -1 to 1 and
  // high from -0.5 to 1.5: x = 0.2 hits both and the higher sortingOrder wins, while x = -0.9 hits
  // low alone. The highest order belongs to far, which covers 9 to 11 and must not win at a point
  // outside it.
  auto mk = [](const char* n, int order, float z, float x) {
    auto* o = world().create(n);
    o->localPosition = {x, 0, z};
    o->add<Collider2D>()->size = {2, 2};
    o->add<SpriteRenderer>()->sortingOrder = order;
    return o;
  };
  auto* low = mk("low", 0, 0, 0);
  auto* high = mk("high", 5, 0, 0.5f);
  mk("far", 9, 0, 10);
  EXPECT_EQ(raycastPoint({0.2f, 0}), high);
  EXPECT_EQ(raycastPoint({-0.9f, 0}), low);
  EXPECT_EQ(raycastPoint({5, 5}), nullptr);
  high->setActive(false);
  EXPECT_EQ(raycastPoint({0.2f, 0}), low);
}

TEST_F(EngineTest, CameraRoundTripAndViewport) {
  world().setScreenSize(1280, 720);
  auto* camObj = world().create("Main Camera");
  camObj->tag = "MainCamera";
  camObj->localPosition = {2, 1, -10};
  auto* cam = camObj->add<Camera>();
  cam->orthographicSize = 5;
  // The camera stands at x 2, y 1, so this point must land in the middle of the 1280 by 720
  // screen.
  Vec3 s = cam->worldToScreenPoint({2, 1, 0});
  EXPECT_NEAR(s.x, 640, 1e-3);
  EXPECT_NEAR(s.y, 360, 1e-3);
  for (Vec3 p : {Vec3{-3, 4, 0}, Vec3{9.5f, -2, 0}}) {
    Vec3 back = cam->screenToWorldPoint(cam->worldToScreenPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
  cam->viewport = {0.1f, 0, 0.8f, 1};
  Vec3 c = cam->worldToScreenPoint({2, 1, 0});
  // The viewport begins at 0.1 * 1280 = 128 and is 1024 wide; its middle is 128 + 512 = 640.
  EXPECT_NEAR(c.x, 128 + 0.8f * 1280 / 2, 1e-2);
  EXPECT_EQ(world().mainCamera(), cam);
}

TEST_F(EngineTest, TapPressesTheTopmostButtonAndFillsPointerState) {
  world().setScreenSize(1280, 720);
  auto* canvas = world().create("Canvas");
  canvas->add<Canvas>();
  int a = 0, b = 0;
  // Positions count from the middle of the screen, one pixel a unit here. A covers x from 540 to
  // 740 and B from 590 to 790, both y from 310 to 410, so x = 600 lies on both and x = 560 only on
  // A.
  auto* ba = makeUI("A", canvas, {0, 0}, {200, 100});
  ba->add<Image>();
  ba->add<Button>()->addListener([&] { ++a; });
  auto* bb = makeUI("B", canvas, {50, 0}, {200, 100});  // later sibling: drawn over A
  bb->add<Image>();
  bb->add<Button>()->addListener([&] { ++b; });
  // Anchored to the top edge of the screen.
  auto* top = makeUI("Top", canvas, {0, -40}, {100, 80}, {0.5f, 1});
  EXPECT_NEAR(top->screenRect().center().y, 720 - 40, 1e-3);

  world().input().queueTap({600, 360});
  world().step();
  EXPECT_EQ(b, 1);
  EXPECT_EQ(a, 0);
  // A queued tap is pressed and released within one step, so both flags are set together.
  EXPECT_TRUE(world().input().getMouseButtonDown());
  EXPECT_TRUE(world().input().getMouseButtonUp());
  world().input().queueTap({560, 360});  // only A there
  world().step();
  EXPECT_EQ(a, 1);
  EXPECT_TRUE(world().input().isPointerOverUI());
  world().input().queueTap({50, 50});
  world().step();
  EXPECT_FALSE(world().input().isPointerOverUI());
  // A disabled button still covers what lies under it. The tap at x = 700 is on both, and a is
  // still 1 at the end of the test, so A did not get it either.
  bb->get<Button>()->interactable = false;
  world().input().queueTap({700, 360});
  world().step();
  EXPECT_EQ(b, 1);
  // A press that drags away is not a click.
  world().input().queuePointerDown({560, 360});
  world().input().queuePointerMove({300, 100});
  world().input().queuePointerUp({300, 100});
  world().step();
  EXPECT_EQ(a, 1);
}

// The step records whether a control took its press or release, even when the
// control hid itself on the tap and the pointer now stands over nothing.
TEST_F(EngineTest, ATapTakenByAControlIsRecordedForItsStep) {
  world().setScreenSize(1280, 720);
  auto* canvas = world().create("Canvas");
  canvas->add<Canvas>();
  auto* panel = makeUI("panel", canvas, {-300, 0}, {200, 100});
  panel->add<Image>();
  // The listener keeps a handle to the panel that its button sits on, not a bare pointer.
  Ref<SceneObject> hide = panel->ref();
  panel->add<Button>()->addListener([hide] { hide->setActive(false); });
  makeUI("plate", canvas, {300, 0}, {200, 100})->add<Image>();  // drawn, takes nothing
  const Vec2 onPanel{340, 360}, onPlate{940, 360}, bare{640, 600};
  Input& in = world().input();

  in.queueTap(onPanel);
  world().step();
  EXPECT_FALSE(panel->activeSelf());
  // The panel hid itself during the tap, so the pointer is over nothing by the end of the step;
  // only pointerTakenByUI still tells that the tap was used.
  EXPECT_FALSE(in.isPointerOverUI());
  EXPECT_TRUE(in.pointerTakenByUI());
  world().step();
  EXPECT_FALSE(in.pointerTakenByUI()) << "for its own step only";

  in.queueTap(onPlate);
  world().step();
  // The plate shows that the two questions differ: an image without a button counts as UI under
  // the pointer but takes no press.
  EXPECT_TRUE(in.isPointerOverUI());
  EXPECT_FALSE(in.pointerTakenByUI());
  in.queueTap(bare);
  world().step();
  EXPECT_FALSE(in.pointerTakenByUI());

  // The first tap hid the panel, so it has to be shown again before a release can land on its
  // button.
  panel->setActive(true);
  in.queuePointerDown(bare);
  world().step();
  EXPECT_FALSE(in.pointerTakenByUI());
  in.queuePointerMove(onPanel);
  in.queuePointerUp(onPanel);  // released on the button
  world().step();
  // The press went to bare ground a step earlier, so the release alone is enough to count as
  // taken.
  EXPECT_TRUE(in.pointerTakenByUI());
}

// A component that adds another in its awake, built with others in one scene:
// every one of them still wakes and starts (a nested wake-up pass once
// dropped the rest of the scene's list).
TEST(World, AwakeThatAddsAComponentLeavesTheRestAwake) {
  // The counters have no default and are set only after add returns, so this test relies on awake
  // not running inside add.
  struct Count : eng::Component {
    int* woke;
    int* started;
    void awake() override { ++*woke; }
    void start() override { ++*started; }
  };
  struct AddsOne : eng::Component {
    int* woke;
    int* started;
    void awake() override {
      // Added in the middle of the wake-up pass, this component has to be woken and started too.
      auto* c = obj().add<Count>();
      c->woke = woke;
      c->started = started;
    }
  };
  eng::resetWorld();
  eng::World& w = eng::world();
  int woke = 0, started = 0;
  w.registerScene("s", [&](eng::World& ww) {
    auto* a = ww.create("a")->add<AddsOne>();
    a->woke = &woke;
    a->started = &started;
    // These come after the adding component in the scene, so they are the ones a broken pass would
    // leave asleep.
    for (int i = 0; i < 3; ++i) {
      auto* c = ww.create("b")->add<Count>();
      c->woke = &woke;
      c->started = &started;
    }
  });
  w.loadScene("s");
  w.step();
  // Three built by the scene plus the one added in awake; AddsOne does not count itself.
  EXPECT_EQ(woke, 4);
  EXPECT_EQ(started, 4);
  eng::resetWorld();
}
