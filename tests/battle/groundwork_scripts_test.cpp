// The small effect scripts: one-shot clips, the reusable one, the tutorial
// backdrop, the press punch, the breathing pulse and the timed removal.
#include <cmath>

#include "battle/hud/EffClick.h"
#include "battle/hud/HerBaseNoSee.h"
#include "battle/hud/QuanScale.h"
#include "battle/effects/ShiDrop.h"
#include "battle/effects/UseOnceEff.h"
#include "battle_fixture.h"
#include "engine/clip.h"
#include "engine/ui.h"

namespace {
class Scripts : public BattleWorld {
 protected:
  void SetUp() override {
    BattleWorld::SetUp();
    // The shared clip lasts 0.3 s. The tests below run 0.4 s to be past its end, so a longer clip
    // here would need longer runs there.
    eng::ClipLibrary::instance().set("fx", "Sprite", {0.3f, {}});
  }
  template <class T>
  eng::SceneObject* clipObject(const char* name) {
    auto* o = eng::world().create(name);
    // The player and its template name are set before the script is added, so the script finds a
    // player ready to use on its own object.
    o->add<eng::ClipPlayer>()->templateName = "fx";
    o->add<T>();
    return o;
  }
  // A UI panel with an image to press, under `parent` (or a new canvas).
  eng::SceneObject* pressable(const char* name, eng::SceneObject* parent = nullptr) {
    if (!parent) {
      parent = eng::world().create("Canvas");
      parent->add<eng::Canvas>();
    }
    auto* o = eng::makeUI(name, parent, {0, 0}, {200, 200});
    // The image gives the panel something to be pressed on. Tests that need a click or a punch add
    // their button or script to the returned object.
    o->add<eng::Image>();
    return o;
  }
  void press(eng::SceneObject* o) {
    // The tap is only queued here, and the step that follows delivers it. Without that step the
    // checks after a press would still see the old state.
    eng::world().input().queueTap(o->screenRect().center());
    step();
  }
};
}  // namespace

TEST_F(Scripts, UseOnceEffDestroysUseOnceNewWaits) {
  eng::ObjRef once = clipObject<UseOnceEff>("once")->ref();
  eng::ObjRef reuse = clipObject<UseOnceNew>("reuse")->ref();
  // Five steps of 0.02 s make 0.1 s, well inside the 0.3 s clip, so both objects must still be
  // there and shown.
  step(5);
  EXPECT_TRUE(once);
  EXPECT_TRUE(reuse->activeSelf());
  run(0.4f);
  EXPECT_FALSE(once);
  ASSERT_TRUE(reuse);
  EXPECT_FALSE(reuse->activeSelf());
  // Shown again and replayed: plays the clip once more, then waits again.
  reuse->setActive(true);
  // The object is made active first and then told to replay. After its clip it has only been
  // hidden, so the same component and player serve again.
  reuse->get<UseOnceNew>()->reinit();
  step();
  EXPECT_TRUE(reuse->activeSelf());
  EXPECT_TRUE(reuse->get<eng::ClipPlayer>()->isPlaying());
  EXPECT_EQ(reuse->get<eng::ClipPlayer>()->lastClip(), "Sprite");
  run(0.4f);
  EXPECT_FALSE(reuse->activeSelf());
}

TEST_F(Scripts, ShowScucPlaysItsBannerOnce) {
  auto* o = clipObject<showScuc>("banner");
  step();
  auto* cp = o->get<eng::ClipPlayer>();
  EXPECT_EQ(cp->lastClip(), "newAnimation");
  EXPECT_FLOAT_EQ(cp->speed, 0.9f);
  run(3);
  EXPECT_FALSE(cp->isPlaying());
  // Unlike UseOnceNew, this script leaves its object shown when the clip is over.
  EXPECT_TRUE(o->activeSelf());
}

TEST_F(Scripts, BackdropPressByPam) {
  struct Case {
    int pam;
    bool hidden;
    float timeScale;
  };
  const Case cases[] = {{0, true, 0}, {1, true, 1}, {2, false, 0}, {-1, false, 0}};
  for (auto c : cases) {
    // Each case needs a fresh world, since the one before may have left a hidden overlay and a
    // changed time scale.
    eng::resetWorld();
    auto* overlay = pressable("overlay");
    auto* back = pressable("back", overlay);
    back->add<HerBaseNoSee>()->pam = c.pam;
    step();
    // Time is stopped before the press, so a scale of 1 afterwards can only come from the press.
    // With pam 0 the overlay hides and time stays stopped, with 1 it hides and time resumes, and
    // with 2 or -1 neither changes.
    eng::world().setTimeScale(0);
    press(back);
    EXPECT_EQ(!overlay->activeSelf(), c.hidden) << c.pam;
    EXPECT_FLOAT_EQ(eng::world().time().timeScale, c.timeScale) << c.pam;
  }
}

TEST_F(Scripts, PressPunchesAndTheButtonStillClicks) {
  auto* o = pressable("btn");
  // A starting scale other than 1 shows that the punch returns to the object's own scale and not
  // to a fixed one.
  o->localScale = {2, 2, 1};
  int clicks = 0;
  o->add<eng::Button>()->addListener([&] { ++clicks; });
  o->add<EffClick>();
  step();
  press(o);
  EXPECT_EQ(clicks, 1);
  step(3);
  EXPECT_NE(o->localScale.x, 2.0f);  // punching
  run(0.4f);
  EXPECT_EQ(o->localScale, (eng::Vec3{2, 2, 1}));
}

TEST_F(Scripts, PulseStaysBoundedAcrossTwoPauses) {
  auto* o = pressable("quan");
  o->add<QuanScale>();
  step();
  float last = o->localScale.x, maxStep = 0, lo = last, hi = last;
  auto watch = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      step();
      // The largest change in a single step is what reveals a jump. The low and high marks alone
      // would miss one that stays inside the range.
      maxStep = std::max(maxStep, std::fabs(o->localScale.x - last));
      last = o->localScale.x;
      lo = std::min(lo, last);
      hi = std::max(hi, last);
    }
  };
  watch(50);
  eng::world().setTimeScale(0);
  watch(100);  // breathes on real time
  eng::world().setTimeScale(1);
  watch(150);
  eng::world().setTimeScale(0);
  watch(100);  // the second pause must not jump by the 3 s it ran in between
  // At most 0.15 of scale per second over a 0.02 s step gives 0.003, plus a little for rounding.
  // Counting the 3 s between the pauses at once could move the scale by up to 0.45 and fail here.
  EXPECT_LE(maxStep, 0.15f * 0.02f + 1e-4f);
  // The swing runs from 0.95 to 1.05. The slack of 0.004 allows for overshooting a turning point
  // by one step of 0.003.
  EXPECT_GE(lo, 0.95f - 0.004f);
  EXPECT_LE(hi, 1.05f + 0.004f);
  EXPECT_LT(lo, 1.0f);  // it does swing both ways
  EXPECT_GT(hi, 1.0f);
}

TEST_F(Scripts, ShiDropGoesAfterTwoSeconds) {
  auto* o = eng::world().create("drop");
  o->add<ShiDrop>();
  eng::ObjRef r = o->ref();
  // The two runs end at 1.9 s and 2.1 s, so the removal is pinned to within 0.1 s either side of
  // two seconds.
  run(1.9f);
  EXPECT_TRUE(r);
  run(0.2f);
  EXPECT_FALSE(r);
}
