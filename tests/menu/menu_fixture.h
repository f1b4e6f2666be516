#pragma once
// A fresh data folder, a fixed device clock, no network and a world with
// every scene registered; the menu scene loaded on demand.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>

#include "data/SingtonData.h"
#include "economy/UiTools.h"
#include "economy/gomore.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http_fake.h"
#include "platform/network.h"
#include "platform/video_ads.h"
#include "scenes/scenes.h"

class MenuWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps two suites on one machine (two clones) apart.
    dir = std::filesystem::temp_directory_path() / "cg_test_menu" /
          (std::to_string(::getpid()) + "." + info->test_suite_name() + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    plat::setDataDir(dir.string());
    clock = std::make_shared<plat::FakeClock>();
    clock->now = plat::DateTime::fromCivil(2026, 3, 10, 12, 0, 0);
    plat::setDeviceClock(clock);
    plat::setReachabilityOverride(plat::Reachability::NotReachable);
    gomore::makeClient = [this] {
      auto c = std::make_unique<plat::FakeHttpClient>();
      http = c.get();
      return c;
    };
    plat::LocalVideoOptions vo;
    vo.loadSeconds = 0.1;
    vo.cacheSeconds = 0.1;
    vo.videoSeconds = 1;
    video = std::make_shared<plat::LocalRewardVideo>(vo);
    gomore::makeVideo = [this] { return video; };
    eng::resetWorld();
    SingtonData::destroyInstanceForTests();
    gomore::Instance = {};
    scenes::registerAll(eng::world());
  }
  void TearDown() override {
    eng::resetWorld();
    SingtonData::destroyInstanceForTests();
    gomore::Instance = {};
    gomore::makeClient = nullptr;
    gomore::makeVideo = nullptr;
    UiTools::clearRewardHandlers();
    plat::setReachabilityOverride(std::nullopt);
    plat::setDeviceClock(nullptr);
    std::filesystem::remove_all(dir);
  }
  SingtonData& sd() { return SingtonData::getInstance(); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) eng::world().step();
  }
  // Starts in the menu as --scene 0508 does and runs its first steps.
  void openMenu() {
    ASSERT_TRUE(scenes::startInScene(eng::world(), scenes::kMenuScene));
    steps(3);
    ASSERT_EQ(eng::world().activeScene(), scenes::kMenuScene);
  }
  eng::SceneObject* at(const std::string& path) { return eng::world().find(path); }
  // A tap where the object shows on screen, then a step.
  void press(const std::string& path) {
    auto* o = at(path);
    ASSERT_NE(o, nullptr) << path;
    eng::world().input().queueTap(o->screenRect().center());
    steps(1);
  }
  std::string text(const std::string& path) {
    auto* o = at(path);
    auto* t = o ? o->getInChildren<eng::Text>(true) : nullptr;
    return t ? t->text : "<none>";
  }
  bool onScreen(const std::string& path) {
    auto* o = at(path);
    if (!o) return false;
    eng::Vec3 p = o->position();
    return p.x == 640 && p.y == 360;
  }

  std::filesystem::path dir;
  std::shared_ptr<plat::FakeClock> clock;
  std::shared_ptr<plat::LocalRewardVideo> video;
  plat::FakeHttpClient* http = nullptr;  // the network clock's, once it exists
};
