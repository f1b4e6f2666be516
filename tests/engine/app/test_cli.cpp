// Runs the game binary headless, as a script or a person checking a build would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "../../support/files_util.h"

namespace fs = std::filesystem;

namespace {
using cgtest::slurp;
// The process id in the name keeps test processes that run side by side apart. Whatever an earlier
// run left under the same name is deleted first, so the test starts from an empty folder.
fs::path tempDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("cg-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}
// Gives back the raw status of std::system, so callers only tell 0 from not 0 and expect no
// particular exit code. The shell splits args at spaces, so a path in them must hold none.
int run(const std::string& args) {
  std::string cmd = std::string(CG_GAME_EXE) + " " + args + " >/dev/null 2>&1";
  return std::system(cmd.c_str());
}
}  // namespace

TEST(Cli, HeadlessRunWritesTheDump) {
  fs::path d = tempDir("dump");
  ASSERT_EQ(run("--headless --frames 100 --data-dir " + (d / "data").string() + " --dump " + (d / "out.json").string()), 0);
  auto j = nlohmann::json::parse(slurp(d / "out.json"));
  EXPECT_EQ(j["step"], 100);
  EXPECT_FALSE(j["scene"].get<std::string>().empty());
  bool camera = false;
  for (auto& o : j["objects"]) camera |= o["tag"] == "MainCamera";
  EXPECT_TRUE(camera);
  fs::remove_all(d);
}

// A field that is not there is reported by path only: the text may be a code.
TEST(Cli, TypeIntoAMissingFieldKeepsTheTextOutOfTheLog) {
  fs::path d = tempDir("type");
  std::string cmd = std::string(CG_GAME_EXE) + " --headless --frames 5 --data-dir " + (d / "data").string() +
                    " --type Canvas/nowhere=secret42@2 > " + (d / "log.txt").string() + " 2>&1";
  // A missing field is logged at step 2 but is no error: the run goes on to step 5 and exits with
  // 0.
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::string log = slurp(d / "log.txt");
  EXPECT_NE(log.find("--type: no active input field at Canvas/nowhere"), std::string::npos) << log;
  EXPECT_EQ(log.find("secret42"), std::string::npos) << log;
  fs::remove_all(d);
}

TEST(Cli, BadArgumentsFailWithUsage) {
  EXPECT_NE(run("--frames nope"), 0);
  EXPECT_NE(run("--press nowhere"), 0);
  // In turn: no text and no step, no text, no path, and a step that is not a number.
  for (const char* bad : {"--type nowhere", "--type Canvas/f@3", "--type =301730@3", "--type Canvas/f=x@later"})
    EXPECT_NE(run(bad), 0) << bad;
  EXPECT_NE(run("--bogus"), 0);
  EXPECT_EQ(run("--help"), 0);
}
