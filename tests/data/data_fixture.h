/*
 * Gives each test its own empty data folder, a fake clock stopped at a known time and a
 * SingtonData not yet built. SetUp puts the folder and clock in place before it destroys the old
 * instance, so the next use builds one against them; TearDown undoes the global settings.
 */
#pragma once
// A fresh, empty data folder and a fixed device clock for each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>

#include "data/SingtonData.h"
#include "platform/clock.h"
#include "platform/files.h"

class FreshDataDir : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps two suites on one machine (two clones) apart.
    dir = std::filesystem::temp_directory_path() / "cg_test_data" /
          (std::to_string(::getpid()) + "." + info->test_suite_name() + "." + info->name());
    // Clears what an earlier run with the same name left, since TearDown keeps the folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    plat::setDataDir(dir.string());
    clock = std::make_shared<plat::FakeClock>();
    clock->now = plat::DateTime::fromCivil(2024, 3, 10, 12, 0, 0);
    clock->offsetSeconds = 8 * 3600;
    plat::setDeviceClock(clock);
    SingtonData::destroyInstanceForTests();
    SingtonData::netTimeSource = [] { return plat::DateTime::minValue(); };
  }
  void TearDown() override {
    SingtonData::destroyInstanceForTests();
    SingtonData::netTimeSource = [] { return plat::DateTime::minValue(); };
    // A fault hook set by one test would otherwise make later tests' writes fail.
    plat::setAtomicWriteFaultHook(nullptr);
    plat::setKeepAsideFaultHook(nullptr);
    plat::setDeviceClock(nullptr);
  }
  std::string savePath() const { return (dir / "saveDat1020.json").string(); }
  std::string readSave() const {
    std::string s;
    plat::readTextFile(savePath(), s);
    return s;
  }

  std::filesystem::path dir;
  std::shared_ptr<plat::FakeClock> clock;
};
