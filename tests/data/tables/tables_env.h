/*
 * Sets the platform's data and asset folders on first use, then hands each TablesTest the current
 * SingtonData, so changes made by one test remain for the next unless the instance is destroyed.
 */
#pragma once
// One data object over the small fixture tables, in a fresh data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "data/SingtonData.h"
#include "platform/files.h"
#include "platform/resources.h"

inline SingtonData& fixtureData() {
  static bool ready = false;
  if (!ready) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("cg_datatables_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    static struct Cleanup {
      fs::path dir;
      ~Cleanup() { std::error_code ec; fs::remove_all(dir, ec); }
    } cleanup{dir};
    plat::setDataDir(dir.string());
    plat::setAssetsDir(CG_TEST_DATA "/tables");
    // Drops an instance that may have been built from other folders.
    SingtonData::destroyInstanceForTests();
    ready = true;
  }
  return SingtonData::getInstance();
}

class TablesTest : public ::testing::Test {
 protected:
  SingtonData& sd = fixtureData();
};
