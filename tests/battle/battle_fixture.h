#pragma once
// A headless battle world on a fresh data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "battle/director/battle_start.h"
#include "data/SingtonData.h"
#include "engine/world.h"
#include "platform/files.h"
#include "platform/random.h"
#include "scenes/scenes.h"

class BattleWorld : public ::testing::Test {
 protected:
  std::filesystem::path dir;

  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("cg-battle-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    plat::setDataDir(dir.string());
    plat::seedRandom(1);
    eng::resetWorld();
    SingtonData::destroyInstanceForTests();
    scenes::registerAll(eng::world());
  }
  void TearDown() override {
    eng::resetWorld();
    SingtonData::destroyInstanceForTests();
    std::filesystem::remove_all(dir);
  }
  SingtonData& data() { return SingtonData::getInstance(); }
  // The tutorial's mid-battle prompts pause the battle (the transfer in 1-2,
  // the crystal upgrade, the sniper in 1-3); battles that test something
  // else play them as done. A tutorial test sets this.
  bool withTutorial = false;
  // Prepares the round as --battle does and loads the battle scene.
  void enter(const std::string& choice) {
    if (!withTutorial) {
      auto& sv = data().mysaveData;
      sv.ifTeach12 = sv.ifTeach6 = sv.ifTeach4 = false;
    }
    battle::BattleChoice c;
    std::string err;
    ASSERT_TRUE(battle::parseBattleChoice(choice, c, err)) << err;
    ASSERT_TRUE(battle::prepareBattle(c, err)) << err;
    eng::world().loadScene(scenes::kBattleScene);
    step();
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) eng::world().step();
  }
  // Steps for `seconds` of game time at time scale 1.
  void run(float seconds) { step(int(seconds / eng::Time::kStep + 0.5f)); }
};
