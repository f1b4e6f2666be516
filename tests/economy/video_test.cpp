// Rewarded videos through gomore and the local stand-in: the button rule,
// one reward per watched video, none for a broken one, and the dispatcher.
#include <gtest/gtest.h>

#include "economy/RewardVideoAdExample.h"
#include "../menu/menu_fixture.h"

namespace {
class Videos : public MenuWorld {
 protected:
  int granted[11] = {};
  void SetUp() override {
    MenuWorld::SetUp();
    for (int t = 1; t <= 9; ++t) UiTools::setRewardHandler(t, [this, t](UiTools&) { ++granted[t]; });
  }
  gomore& gm() { return *gomore::Instance; }
  // Steps until a video is cached (the loader asks every 5 s).
  void untilCached() {
    for (int i = 0; i < 600 && !gm().videoReady(); ++i) steps(1);
    ASSERT_TRUE(gm().videoReady());
  }
  // The ad-button rule as every video button follows it.
  void adButton(int type) {
    if (sd().mysaveData.noAds) {
      UiTools* t = at("uiTools")->get<UiTools>();
      t->dobyReward(type);
      return;
    }
    if (gomore::Instance && gm().videoReady()) gm().showExVedio(type);
  }
  int task16() { return sd().mysaveData.lsJobs[15].fishNum; }
};
}  // namespace

TEST_F(Videos, WatchedToTheEndGrantsOneReward) {
  openMenu();
  untilCached();
  adButton(3);
  adButton(3);  // a quick second tap finds no video cached
  EXPECT_TRUE(gm().playing);
  steps(2);
  EXPECT_EQ(task16(), 1);  // counted once shown
  steps(60);               // the 1 s video ends
  video->close();
  steps(3);
  EXPECT_EQ(granted[3], 1);
  EXPECT_FALSE(gm().playing);
  EXPECT_TRUE(gm().waiting);
  steps(60);  // 1 s later the next video is asked for
  EXPECT_FALSE(gm().waiting);
  untilCached();
  EXPECT_EQ(granted[3], 1);
  EXPECT_EQ(task16(), 1);
}

TEST_F(Videos, SkippedEarnsClosedEarlyDoesNot) {
  openMenu();
  untilCached();
  adButton(4);
  steps(5);
  video->skip();
  steps(2);
  video->close();
  steps(2);
  EXPECT_EQ(granted[4], 1);
  steps(70);
  untilCached();
  adButton(5);
  steps(5);
  video->close();
  steps(3);
  EXPECT_EQ(granted[5], 0);
  EXPECT_FALSE(gm().playing);
}

TEST_F(Videos, BrokenPlaybackAndFailedShowGrantNothingAndReload) {
  openMenu();
  for (const char* failure : {"play", "show"}) {
    SCOPED_TRACE(failure);
    untilCached();
    video->options().forceFailure = failure;
    adButton(2);
    steps(130);  // the break after 1 s, then the 1 s reload
    EXPECT_FALSE(gm().playing);
    EXPECT_FALSE(gm().waiting);
    video->options().forceFailure.clear();
  }
  untilCached();
  EXPECT_EQ(granted[2], 0);
  EXPECT_EQ(task16(), 1);  // only the video that showed counts
}

TEST_F(Videos, NothingCachedNothingHappensAndNoAdsGrantsAtOnce) {
  openMenu();
  adButton(6);
  steps(2);
  EXPECT_FALSE(gm().playing);
  EXPECT_EQ(granted[6], 0);
  sd().mysaveData.noAds = true;
  adButton(6);
  EXPECT_EQ(granted[6], 1);
  EXPECT_EQ(task16(), 0);
}

TEST_F(Videos, DispatchTable) {
  openMenu();
  // Screens register their own handlers when the menu starts: stub them again.
  for (int t = 1; t <= 9; ++t) UiTools::setRewardHandler(t, [this, t](UiTools&) { ++granted[t]; });
  UiTools* t = at("uiTools")->get<UiTools>();
  for (int type = 0; type <= 10; ++type) {
    ASSERT_TRUE(sd().flushSave());
    const bool in = type >= 1 && type <= 9;
    EXPECT_EQ(t->dobyReward(type), in) << type;
    EXPECT_TRUE(sd().saveDirty()) << type;  // always saves
    if (in) {
      EXPECT_EQ(granted[type], 1) << type;
    }
  }
  // A type no screen handles yet only saves.
  UiTools::clearRewardHandlers();
  EXPECT_FALSE(t->dobyReward(8));
  EXPECT_EQ(granted[8], 1);
  // The effects: a name per known number, nothing for others.
  EXPECT_EQ(t->getEffct(2)->name, "upEff");
  EXPECT_EQ(t->getEffct(4)->name, "upEff");
  EXPECT_EQ(t->getEffct(33)->name, "paoGold_3");
  EXPECT_EQ(t->getEffct(30)->name, "paoGold_6");
  EXPECT_EQ(t->getEffct(5), nullptr);
  EXPECT_EQ(t->getEffct(36), nullptr);
}

TEST_F(Videos, RewardEarnedAfterTheMenuLeftWaitsForTheNextMenu) {
  openMenu();
  untilCached();
  adButton(9);
  steps(5);
  video->skip();
  eng::world().loadScene(scenes::kBattleScene);  // the scene changes during the video
  steps(3);
  ASSERT_EQ(at("uiTools"), nullptr);
  video->close();
  steps(3);
  EXPECT_EQ(granted[9], 0);
  EXPECT_EQ(gm().pendingRewards, std::vector<int>{9});
  eng::world().loadScene(scenes::kMenuScene);
  // The new menu's screens have registered their own handlers: count again.
  for (int t = 1; t <= 9; ++t) UiTools::setRewardHandler(t, [this, t](UiTools&) { ++granted[t]; });
  steps(3);
  EXPECT_EQ(granted[9], 1);
  EXPECT_TRUE(gm().pendingRewards.empty());
}

TEST(NoticeQueueTest, RunsInOrderOnDrainAndLaterPostsWait) {
  NoticeQueue q;
  std::vector<int> seen;
  q.post([&] { seen.push_back(1); });
  q.post([&] {
    seen.push_back(2);
    q.post([&] { seen.push_back(3); });
  });
  EXPECT_TRUE(seen.empty());
  q.drain();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  q.drain();
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}
