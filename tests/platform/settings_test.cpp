/*
 * Checks what loading the settings does to the file and to the values in memory. A missing file is
 * created from the defaults, a readable one is completed with the keys it lacks, and one that does
 * not parse is left as it is. Each test works in its own temporary folder and reads the file again
 * after the load.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/settings.h"
#include "temp_dir.h"

namespace {

std::string readAll(const std::string& path) {
  std::string s;
  plat::readTextFile(path, s);
  return s;
}

TEST(Settings, MissingFileIsCreatedWithTheDefaults) {
  cgtest::TempDir dir;
  plat::Settings s = plat::loadSettings(dir.path());
  const std::string path = plat::settingsPath(dir.path());
  ASSERT_TRUE(plat::fileExists(path));
  // Comparing parsed JSON leaves spacing and key layout out of the test.
  EXPECT_EQ(plat::Json::parse(readAll(path)), plat::Json(plat::Settings{}));
  // The codes and the password are the operator's: the game builds none in.
  EXPECT_TRUE(s.cheatPassword.empty());
  EXPECT_TRUE(s.hiddenCode.empty());
  EXPECT_TRUE(s.giftCodes6.empty() && s.giftCodes7.empty());
  EXPECT_TRUE(s.timePageUrl.starts_with("https://"));
}

TEST(Settings, ExistingValuesAreKeptAndMissingKeysAdded) {
  cgtest::TempDir dir;
  const std::string path = plat::settingsPath(dir.path());
  // The file mixes two valid values, a number where adAppId expects another type, and a key the
  // settings do not know.
  ASSERT_TRUE(plat::atomicWriteFile(
      path, R"({"timePageUrl":"http://127.0.0.1:9/","forceVideoFailure":"play","adAppId":7,"old":1})"));
  plat::Settings s = plat::loadSettings(dir.path());
  EXPECT_EQ(s.timePageUrl, "http://127.0.0.1:9/");
  EXPECT_EQ(s.forceVideoFailure, "play");
  EXPECT_EQ(s.adAppId, plat::Settings{}.adAppId);  // wrong type: default kept
  plat::Json onDisk = plat::Json::parse(readAll(path));
  // The load rewrites the file to add chatGroupUrl, and a value already set must survive that.
  EXPECT_EQ(onDisk["timePageUrl"], "http://127.0.0.1:9/");
  EXPECT_EQ(onDisk["chatGroupUrl"], plat::Settings{}.chatGroupUrl);
}

TEST(Settings, BrokenFileIsLeftAloneAndDefaultsUsed) {
  cgtest::TempDir dir;
  const std::string path = plat::settingsPath(dir.path());
  ASSERT_TRUE(plat::atomicWriteFile(path, "{not json"));
  plat::Settings s = plat::loadSettings(dir.path());
  EXPECT_EQ(plat::Json(s), plat::Json(plat::Settings{}));
  // The text must match byte for byte: after a failed parse the defaults exist in memory only and
  // are not written over the file.
  EXPECT_EQ(readAll(path), "{not json");
}

}  // namespace
