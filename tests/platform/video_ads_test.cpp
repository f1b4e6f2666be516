/*
 * Drives plat::LocalRewardVideo through load, show, skip and close, and compares the notifications
 * it sends with the expected ones. Time moves only through tick(), so the tests simulate seconds
 * without waiting. One Recorder serves as both the load and the interaction listener, which puts
 * the events of both stages into a single ordered list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "platform/video_ads.h"

namespace {
using plat::VideoScreen;

// Records every notification by name, in order.
struct Recorder : plat::RewardVideoLoadListener, plat::RewardVideoInteractionListener {
  std::vector<std::string> events;
  int count(const std::string& e) const { return int(std::count(events.begin(), events.end(), e)); }
  void onLoadError(int, const std::string&) override { events.push_back("loadError"); }
  void onLoaded() override { events.push_back("loaded"); }
  void onCached() override { events.push_back("cached"); }
  void onShown(const plat::VideoShowInfo&) override { events.push_back("shown"); }
  void onCompleted() override { events.push_back("completed"); }
  void onSkipped() override { events.push_back("skipped"); }
  void onRewardVerified(bool, int, const std::string&) override { events.push_back("verified"); }
  void onVideoError(int, const std::string&) override { events.push_back("videoError"); }
  void onShowFailed(int, const std::string&) override { events.push_back("showFailed"); }
  void onClosed() override { events.push_back("closed"); }
};

class Video : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ads.setUp({"5183901", "水晶守卫", true})); }
  // Rounding can add a tick: ten additions of 0.1 stay just below 1, so run(1) makes 11 ticks, not
  // 10.
  void run(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) ads.tick(0.1);
  }
  // Leaves the video ready to show, with "loaded" and "cached" already in rec; later event lists
  // begin with these two.
  void loadAndWait() {
    ads.load({"951839011", plat::VideoOrientation::Landscape, true, "金币", 3, "u", "c"}, rec);
    run(2);
  }
  plat::LocalRewardVideo ads;
  std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
};

TEST_F(Video, LoadsAfterADelay) {
  ads.load({"951839011", plat::VideoOrientation::Landscape, true, "金币", 3, "u", "c"}, rec);
  EXPECT_FALSE(ads.isReady());
  run(0.5);
  EXPECT_FALSE(ads.isReady());
  run(1.5);
  EXPECT_TRUE(ads.isReady());
  EXPECT_EQ(rec->events, (std::vector<std::string>{"loaded", "cached"}));
}

TEST_F(Video, CompletedVideoReportsOnceThenCloses) {
  loadAndWait();
  ASSERT_TRUE(ads.show(rec));
  // show() uses up the loaded video at once, while its events wait for a later tick, so the list
  // still holds just the two from loading.
  EXPECT_FALSE(ads.isReady());
  EXPECT_FALSE(ads.show(rec));  // a second tap finds nothing to show
  EXPECT_EQ(rec->events.size(), 2u);  // nothing delivered inside show()
  run(1);
  EXPECT_EQ(ads.screen().phase, VideoScreen::Phase::Playing);
  EXPECT_GT(ads.screen().secondsLeft, 0);
  EXPECT_TRUE(ads.screen().landscape);
  // About 7 s in, the video has ended but its screen stays up; it is close() that leads to
  // "closed" and the Hidden phase.
  run(6);
  EXPECT_EQ(ads.screen().phase, VideoScreen::Phase::Ended);
  ads.close();
  run(3);
  EXPECT_EQ(rec->events,
            (std::vector<std::string>{"loaded", "cached", "shown", "completed", "verified", "closed"}));
  EXPECT_EQ(ads.screen().phase, VideoScreen::Phase::Hidden);
}

TEST_F(Video, SkippedVideoReportsSkipOnce) {
  loadAndWait();
  ASSERT_TRUE(ads.show(rec));
  run(1);
  ads.skip();
  ads.skip();
  // Runs past the point where an unskipped video would have completed, to show that a skip rules
  // out "completed" for good.
  run(6);
  ads.close();
  ads.close();
  run(1);
  EXPECT_EQ(rec->count("skipped"), 1);
  EXPECT_EQ(rec->count("completed"), 0);
  EXPECT_EQ(rec->count("closed"), 1);
}

TEST_F(Video, ClosedEarlyReportsOnlyTheClose) {
  loadAndWait();
  ASSERT_TRUE(ads.show(rec));
  run(1);
  ads.close();
  // The same 6 s that complete a running video bring nothing more after an early close: no skip,
  // no completion, no reward.
  run(6);
  EXPECT_EQ(rec->events, (std::vector<std::string>{"loaded", "cached", "shown", "closed"}));
}

TEST(VideoFailures, ForcedFailuresReachTheListenerOnce) {
  struct Case {
    std::string mode;
    std::string failure;
  };
  for (const Case& c : {Case{"load", "loadError"}, Case{"show", "showFailed"}, Case{"play", "videoError"}}) {
    SCOPED_TRACE(c.mode);
    plat::Settings s;
    s.forceVideoFailure = c.mode;
    // The failure mode goes in through the constructor's options, so each mode gets a player of
    // its own.
    plat::LocalRewardVideo ads(plat::localVideoOptions(s));
    ASSERT_TRUE(ads.setUp({"5183901", "水晶守卫", true}));
    auto rec = std::make_shared<Recorder>();
    ads.load({"951839011", plat::VideoOrientation::Landscape, true, "金币", 3, "u", "c"}, rec);
    for (int i = 0; i < 30; ++i) ads.tick(0.1);
    // In "load" mode the video never becomes ready and show() is not called; the other two modes
    // fail after this point.
    if (ads.isReady()) ads.show(rec);
    for (int i = 0; i < 100; ++i) ads.tick(0.1);
    EXPECT_EQ(rec->count(c.failure), 1);
    EXPECT_EQ(rec->count("completed") + rec->count("skipped") + rec->count("closed"), 0);
    EXPECT_EQ(ads.screen().phase, VideoScreen::Phase::Hidden);
  }
}

TEST(VideoSetUp, LoadBeforeSetUpFails) {
  plat::LocalRewardVideo ads;
  auto rec = std::make_shared<Recorder>();
  ads.load({}, rec);
  // The load error is looked for after a tick, in line with the other events.
  ads.tick(0.1);
  EXPECT_EQ(rec->events, std::vector<std::string>{"loadError"});
  // An empty first field makes setUp() refuse, and the player stays not set up.
  EXPECT_FALSE(ads.setUp({"", "x", true}));
  EXPECT_FALSE(ads.isSetUp());
}

TEST(VideoNotice, ShowsForAWhile) {
  plat::LocalRewardVideo ads;
  ads.showNotice("请先加载广告或等广告加载完成");
  ads.tick(1);
  EXPECT_EQ(ads.screen().notice, "请先加载广告或等广告加载完成");
  // The notice is still there at 1 s and gone at 2.5 s in total.
  ads.tick(1.5);
  EXPECT_TRUE(ads.screen().notice.empty());
}

}  // namespace
