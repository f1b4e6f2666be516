// The start scene: next-scene choice, hero slots, the bar and the start button.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "scenes/LoadingS.h"
#include "data/SingtonData.h"
#include "data/CommonSet.h"
#include "economy/gomore.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/http_fake.h"
#include "platform/network.h"
#include "engine/clip.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "scenes/scene_common.h"
#include "scenes/scenes.h"

namespace fs = std::filesystem;
using HT = GameData::HeroType;

namespace {
class StartScene : public ::testing::Test {
 protected:
  fs::path dir;
  plat::FakeHttpClient* http = nullptr;

  void SetUp() override {
    dir = fs::temp_directory_path() / ("cg-start-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    plat::setDataDir(dir.string());
    gomore::makeClient = [this] {
      auto c = std::make_unique<plat::FakeHttpClient>();
      http = c.get();
      return c;
    };
    plat::setReachabilityOverride(plat::Reachability::ViaLocalAreaNetwork);
    // The device clock by the page's answer: a first answer more than a day
    // from it would not be taken.
    auto clock = std::make_shared<plat::FakeClock>();
    clock->now = plat::DateTime::fromCivil(2026, 12, 27, 4, 0, 0);
    plat::setDeviceClock(clock);
    restart();
  }
  void TearDown() override {
    eng::resetWorld();
    SingtonData::destroyInstanceForTests();
    gomore::makeClient = nullptr;
    plat::setReachabilityOverride(std::nullopt);
    plat::setDeviceClock(nullptr);
    fs::remove_all(dir);
  }
  // A fresh process: new world, data object read again from the save file.
  void restart() {
    eng::resetWorld();
    SingtonData::destroyInstanceForTests();
    http = nullptr;
    scenes::registerAll(eng::world());
    eng::world().loadScene(scenes::kStartScene);
  }
  void steps(int n) { for (int i = 0; i < n; ++i) eng::world().step(); }
  LoadingS* loading() {
    auto* c = eng::world().find("Canvas");
    return c ? c->get<LoadingS>() : nullptr;
  }
  void answerTime() {
    ASSERT_NE(http, nullptr);
    http->respond(plat::FakeHttpClient::withDate("Sun, 27 Dec 2026 04:00:00 GMT"));
  }
  // Steps until the start button shows; returns the number of steps.
  int untilReady(int limit = 1000) {
    for (int i = 1; i <= limit; ++i) {
      eng::world().step();
      if (eng::world().find("Canvas/BtnStart")) return i;
    }
    return -1;
  }
  void pressStart() {
    auto* b = eng::world().find("Canvas/BtnStart");
    ASSERT_NE(b, nullptr);
    eng::world().input().queueTap(b->screenRect().center());
    eng::world().step();
    eng::world().step();  // the scene switches at the end of the step after activation is allowed
  }
};
}  // namespace

TEST_F(StartScene, FirstRunPreparesTheTutorialBattleElseTheMenu) {
  steps(1);
  ASSERT_NE(loading(), nullptr);
  EXPECT_EQ(loading()->scenceName, "Battle2");
  auto& sd = SingtonData::getInstance();
  EXPECT_EQ(sd.sceneNum, 1);
  EXPECT_EQ(sd.roundNum, 1);
  ASSERT_GE(sd.ls_hero_WtOn.size(), 3u);
  EXPECT_EQ(sd.ls_hero_WtOn[0], HT::Qishi);
  EXPECT_EQ(sd.ls_hero_WtOn[1], HT::Fashi);
  EXPECT_EQ(sd.ls_hero_WtOn[2], HT::Nobody);
  ASSERT_EQ(sd.lsDrop.size(), 3u);
  EXPECT_EQ(sd.lsDrop[1].goodId, 1);
  EXPECT_EQ(sd.lsDrop[1].count, 200);

  sd.mysaveData.ifTchNe1 = false;
  ASSERT_TRUE(sd.writeSaveNow());
  restart();
  steps(1);
  EXPECT_EQ(loading()->scenceName, "0508");
}

TEST(HeroSlots, FillFromUnlockedHeroes) {
  // Each empty slot walks the unlocked heroes and keeps the last one not yet
  // in the hand, so later slots take earlier heroes.
  struct Case {
    std::vector<HT> slots, unlocked, want;
  } cases[] = {
      {{HT::Qishi}, {HT::Qishi, HT::Fashi, HT::Jujishou}, {HT::Qishi, HT::Jujishou, HT::Fashi}},
      {{HT::Qishi}, {HT::Qishi, HT::Fashi}, {HT::Qishi, HT::Nobody, HT::Nobody}},
      {{}, {HT::Qishi}, {HT::Nobody, HT::Nobody, HT::Nobody}},  // padded to three, not two
      {{HT::Qishi, HT::Fashi, HT::Nobody}, {HT::Qishi, HT::Fashi, HT::Dilong, HT::Tianlong},
       {HT::Qishi, HT::Fashi, HT::Tianlong}},
      {{HT::Nobody, HT::Nobody, HT::Nobody}, {HT::Qishi, HT::Fashi, HT::Dilong},
       {HT::Dilong, HT::Fashi, HT::Qishi}},
      {{HT::Nobody, HT::Fashi, HT::Nobody}, {HT::Qishi, HT::Fashi, HT::Dilong, HT::Tianlong},
       {HT::Tianlong, HT::Fashi, HT::Dilong}},
      {{HT::Qishi, HT::Fashi, HT::Dilong}, {HT::Qishi, HT::Fashi, HT::Dilong, HT::Tianlong},
       {HT::Qishi, HT::Fashi, HT::Dilong}},  // a full hand is left alone
  };
  for (auto& c : cases) {
    auto slots = c.slots;
    LoadingS::fillHeroSlots(slots, c.unlocked);
    EXPECT_EQ(slots, c.want);
  }
}

TEST_F(StartScene, BarRunsAtLeastThreeSecondsOneStepAPercent) {
  int lastShown = 0, maxJump = 0, barSteps = 0;
  int ready = -1;
  for (int i = 1; i <= 1000 && ready < 0; ++i) {
    eng::world().step();
    auto* ls = loading();
    if (!ls) break;
    maxJump = std::max(maxJump, ls->progress - lastShown);
    lastShown = ls->progress;
    if (ls->slid && ls->slid->activeSelf()) ++barSteps;
    if (eng::world().find("Canvas/BtnStart")) ready = i;
  }
  ASSERT_GT(ready, 0);
  EXPECT_EQ(maxJump, 1);
  EXPECT_GE(barSteps, 150);  // 3 s at 50 steps a second
  EXPECT_EQ(lastShown, 100);
  EXPECT_EQ(eng::world().activeScene(), scenes::kStartScene);  // held until the button
}

// The title plays its cover clip once, then loops its shimmer at speed 0.7;
// the screen shows both: the title's look keeps changing while it waits.
TEST_F(StartScene, TitleShimmersInALoopAfterItsCoverClip) {
  auto* title = eng::world().find("Canvas/loadBg");
  ASSERT_NE(title, nullptr);
  auto* clips = title->get<eng::ClipPlayer>();
  auto* text = eng::world().find("Canvas/loadBg/TitleText")->get<eng::Text>();
  ASSERT_TRUE(clips && text);
  steps(10);
  EXPECT_EQ(clips->lastClip(), "封面特效");
  steps(150);
  EXPECT_EQ(clips->lastClip(), "标题闪烁");
  EXPECT_TRUE(clips->isPlaying());
  EXPECT_FLOAT_EQ(clips->speed, 0.7f);
  // Over one loop (1.2 s at 0.7: about 86 steps) the letters' colour and the
  // title's size move, and come back round.
  std::set<int> shades, sizes;
  for (int i = 0; i < 90; ++i) {
    steps(1);
    shades.insert(int(text->color.b * 100));
    sizes.insert(int(title->localScale.x * 1000));
  }
  EXPECT_GE(shades.size(), 5u);
  EXPECT_GE(sizes.size(), 5u);
  steps(600);
  EXPECT_EQ(clips->lastClip(), "标题闪烁");
  EXPECT_TRUE(clips->isPlaying());
}

// A press that cannot start always says why: no network, or the time still
// being fetched (the waiting line goes once the time arrives).
TEST_F(StartScene, StartButtonNeedsNetworkAndTime) {
  struct Case {
    bool reachable, timeArrived, switches, notice, waiting;
  } cases[] = {
      {false, false, false, true, false},
      {false, true, false, true, false},
      {true, false, false, false, true},
      {true, true, true, false, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "reachable " << c.reachable << " time " << c.timeArrived);
    restart();
    plat::setReachabilityOverride(c.reachable ? plat::Reachability::ViaLocalAreaNetwork
                                              : plat::Reachability::NotReachable);
    steps(1);
    if (c.timeArrived) answerTime();
    ASSERT_GT(untilReady(), 0);
    pressStart();
    EXPECT_EQ(eng::world().activeScene(), c.switches ? "Battle2" : scenes::kStartScene);
    if (!c.switches) {
      auto* notice = eng::world().find("Canvas/nonet");
      EXPECT_EQ(notice != nullptr, c.notice);
      auto* wait = eng::world().find("Canvas/waitNet");
      EXPECT_EQ(wait != nullptr, c.waiting);
      if (wait) {
        EXPECT_EQ(wait->getInChildren<eng::Text>(true)->text, "正在获取网络时间，请稍候再点开始");
        answerTime();
        steps(2);
        EXPECT_EQ(eng::world().find("Canvas/waitNet"), nullptr);
        pressStart();
        EXPECT_EQ(eng::world().activeScene(), "Battle2");
      }
    }
  }
}

// A machine without libcurl: the time request fails as an unreachable page
// does, so no time is believed and the start button waits for one.
TEST_F(StartScene, MissingCurlLibraryLeavesNoTime) {
  gomore::makeClient = [] {
    plat::HttpOptions o;
    o.curlLibrary = "libcurl-not-installed.so.4";
    return std::make_unique<plat::CurlHttpClient>(o);
  };
  restart();
  ASSERT_GT(untilReady(), 0);
  for (int i = 0; i < 100; ++i) {  // the answer comes back from the worker thread
    steps(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(gomore::Instance);
  EXPECT_FALSE(gomore::Instance->hasNetTime());
  pressStart();
  EXPECT_EQ(eng::world().activeScene(), scenes::kStartScene);
}

TEST_F(StartScene, UnreadableTimeKeepsTheLastGoodOne) {
  steps(1);
  answerTime();
  steps(2);
  gomore* g = gomore::Instance.get();
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(g->hasNetTime());
  plat::DateTime good = g->netTime;
  steps(400);  // the next request goes out after 7.5 s
  ASSERT_TRUE(http->busy());
  plat::HttpResponse bad;
  bad.status = 200;
  bad.headers = {{"Date", "not a date GMT"}};
  http->respond(bad);
  steps(2);
  EXPECT_EQ(g->netTime, good);
}

TEST_F(StartScene, ImplausibleTimeIsRejectedAndTheSaveKeepsItsDay) {
  steps(1);
  answerTime();
  steps(2);
  gomore* g = gomore::Instance.get();
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(g->hasNetTime());
  const plat::DateTime good = g->netTime;
  for (const char* date : {"Fri, 31 Dec 9999 23:59:59 GMT", "Mon, 01 Jan 2001 00:00:00 GMT",
                           "Fri, 31 Dec 2147483647 23:59:59 GMT"}) {
    SCOPED_TRACE(date);
    steps(400);
    ASSERT_TRUE(http->busy());
    plat::HttpResponse bad;
    bad.status = 200;
    bad.headers = {{"Date", date}};
    http->respond(bad);
    steps(2);
    EXPECT_EQ(g->netTime, good);
  }
  EXPECT_LT(CommonSet::GetTime(SingtonData::getInstance().mysaveData.timeDataDay).year(), 2201);
  EXPECT_TRUE(gomore::plausibleNetTime(plat::DateTime::fromCivil(2200, 12, 31)));
  EXPECT_FALSE(gomore::plausibleNetTime(plat::DateTime::fromCivil(2201, 1, 1)));
  EXPECT_FALSE(gomore::plausibleNetTime(plat::DateTime::fromCivil(2019, 12, 31)));
}

TEST(Gmt2Local, HeaderForms) {
  auto utc = [](int h) { return plat::deviceClock().utcToLocal(plat::DateTime::fromCivil(2026, 12, 27, h, 0, 0)); };
  EXPECT_EQ(gomore::GMT2Local("Sun, 27 Dec 2026 04:00:00 GMT"), utc(4));
  EXPECT_EQ(gomore::GMT2Local("Sun, 27 Dec 2026 12:00:00 +08:00"), utc(4));
  EXPECT_EQ(gomore::GMT2Local("Sun, 27 Dec 2026 12:00:00 GMT+08:00"), utc(4));
  EXPECT_EQ(gomore::GMT2Local("2026-12-27 04:00:00"), plat::DateTime::fromCivil(2026, 12, 27, 4, 0, 0));
  EXPECT_EQ(gomore::GMT2Local("yesterday GMT"), plat::DateTime::minValue());
  EXPECT_EQ(gomore::GMT2Local(""), plat::DateTime::minValue());
}

TEST_F(StartScene, KeptObjectsSurviveLoadsAndLaterCopiesGo) {
  steps(2);
  eng::SceneObject* cs = eng::world().findWithTag("CommonSet");
  eng::SceneObject* gm = eng::world().findWithTag("GroMo");
  ASSERT_NE(cs, nullptr);
  ASSERT_NE(gm, nullptr);
  for (const char* next : {scenes::kMenuScene, scenes::kStartScene, scenes::kBattleScene}) {
    eng::world().loadScene(next);
    steps(2);
    EXPECT_EQ(eng::world().findAllWithTag("CommonSet"), std::vector<eng::SceneObject*>{cs}) << next;
    EXPECT_EQ(eng::world().findAllWithTag("GroMo"), std::vector<eng::SceneObject*>{gm}) << next;
  }
}

// A page that answers a year ahead while the device clock ran on normally is
// not believed; the last good time stays.
TEST_F(StartScene, TimePageJumpingAYearIsNotBelieved) {
  steps(1);
  answerTime();
  steps(2);
  gomore* g = gomore::Instance.get();
  ASSERT_NE(g, nullptr);
  const plat::DateTime good = g->netTime;
  steps(400);
  ASSERT_TRUE(http->busy());
  http->respond(plat::FakeHttpClient::withDate("Mon, 27 Dec 2027 04:00:00 GMT"));
  steps(2);
  EXPECT_EQ(g->netTime, good);
}

// While the save cannot be written the player sees it, above every scene;
// the notice goes once a write succeeds again.
TEST_F(StartScene, FailedSavesShowANoticeAboveEveryScene) {
  steps(2);
  SingtonData& sd = SingtonData::getInstance();
  plat::setAtomicWriteFaultHook([](const std::string&) { return false; });
  auto noticeText = []() -> std::string {
    eng::SceneObject* box = eng::world().find("SaveNotice/Box");
    if (!box || !box->activeInHierarchy()) return "";
    eng::SceneObject* t = eng::world().find("SaveNotice/Box/Text");
    return t && t->get<eng::Text>() ? t->get<eng::Text>()->text : "";
  };
  EXPECT_EQ(noticeText(), "");
  sd.SaveMyData();
  steps(2);
  EXPECT_EQ(noticeText(), scenes::kSaveFailedNotice);
  for (const char* next : {scenes::kMenuScene, scenes::kBattleScene}) {
    eng::world().loadScene(next);
    steps(2);
    EXPECT_EQ(noticeText(), scenes::kSaveFailedNotice) << next;
    // Drawn over the scene's own canvases.
    int highest = 0;
    eng::world().forEach([&](eng::SceneObject& o) {
      if (auto* c = o.get<eng::Canvas>(); c && o.name != "SaveNotice") highest = std::max(highest, c->sortingOrder);
    });
    EXPECT_GT(eng::world().find("SaveNotice")->get<eng::Canvas>()->sortingOrder, highest) << next;
  }
  plat::setAtomicWriteFaultHook(nullptr);
  sd.SaveMyData();
  steps(2);
  EXPECT_EQ(noticeText(), "");
  EXPECT_FALSE(sd.saveFailing());
}
