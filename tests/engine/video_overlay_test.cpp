/*
 * Drives the local reward video service through the overlay that shows it. The fixture ticks the
 * service from a hook run before each world step, so stepping the world is what loads and plays a
 * video. The service's state reaches the overlay's panel, and button clicks travel back to the
 * service, which reports to the listener. A video must be loaded and given time to cache before
 * show(), and the tests step the world before they look at the result.
 */
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "engine/video_overlay.h"
#include "engine/world.h"

namespace {

// Counts calls instead of setting flags, so a callback delivered twice fails the test.
struct Listener : plat::RewardVideoInteractionListener {
  int skipped = 0, completed = 0, closed = 0;
  void onSkipped() override { ++skipped; }
  void onCompleted() override { ++completed; }
  void onClosed() override { ++closed; }
};

class VideoOverlay : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::resetWorld();
    ads->setUp({"5183901", "水晶守卫", true});
    // The hook holds its own shared pointer, so the service lives as long as the hook does. It is
    // given the fixed step length, not the world's scaled time.
    eng::world().addPreStepHook([svc = ads] { svc->tick(eng::Time::kStep); });
    overlay = plat::createVideoOverlay(ads);
    ads->load({"951839011", plat::VideoOrientation::Landscape, true, "金币", 3, "u", "c"}, nullptr);
    steps(100);  // 2 s: cached
    ASSERT_TRUE(ads->isReady());
  }
  void TearDown() override { eng::resetWorld(); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) eng::world().step();
  }
  eng::SceneObject* part(const char* path) { return overlay->find(path); }
  std::shared_ptr<plat::LocalRewardVideo> ads = std::make_shared<plat::LocalRewardVideo>();
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
  eng::SceneObject* overlay = nullptr;
};

TEST_F(VideoOverlay, CountsDownAndItsButtonsReachTheService) {
  EXPECT_FALSE(part("Panel")->activeSelf());
  ASSERT_TRUE(ads->show(listener));
  steps(60);  // 1.2 s into a 5 s video
  ASSERT_TRUE(part("Panel")->activeSelf());
  // 5 - 1.2 leaves 3.8 s, shown as 4: the fraction is not simply cut off.
  EXPECT_EQ(part("Panel/Countdown")->get<eng::Text>()->text, "4 秒");
  // The backdrop covers the screen, so taps never reach the game below.
  EXPECT_EQ(eng::uiPick({5, 5})->name, "Panel");
  part("Panel/Skip")->get<eng::Button>()->click();
  steps(1);
  EXPECT_FALSE(part("Panel/Skip")->activeSelf());
  part("Panel/Close")->get<eng::Button>()->click();
  steps(2);
  EXPECT_FALSE(part("Panel")->activeSelf());
  EXPECT_EQ(listener->skipped, 1);
  EXPECT_EQ(listener->completed, 0);
  EXPECT_EQ(listener->closed, 1);
}

TEST_F(VideoOverlay, RunsOnWhileTheGameIsPaused) {
  eng::world().setTimeScale(0);
  ASSERT_TRUE(ads->show(listener));
  // 6 s of steps, past the 5 s video. It completes at time scale 0 because the service is ticked
  // with the fixed step, and the panel then stays up until it is closed.
  steps(300);
  EXPECT_EQ(listener->completed, 1);
  EXPECT_TRUE(part("Panel")->activeSelf());
  EXPECT_FALSE(part("Panel/Skip")->activeSelf());
}

TEST_F(VideoOverlay, ShowsNotices) {
  ads->showNotice("请先加载广告或等广告加载完成");
  steps(1);
  EXPECT_TRUE(part("Notice")->activeSelf());
  EXPECT_EQ(part("Notice/Text")->get<eng::Text>()->text, "请先加载广告或等广告加载完成");
  // 3 s later the notice has gone by itself.
  steps(150);
  EXPECT_FALSE(part("Notice")->activeSelf());
}

}  // namespace
