// --scene as a script uses it: straight into the menu, a round node into its
// battle, and clear refusals of a bad scene name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "../support/files_util.h"

namespace fs = std::filesystem;

namespace {
fs::path tempDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("cg-menu-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}
int run(const std::string& args) {
  std::string cmd = std::string(CG_GAME_EXE) + " --headless " + args + " >/dev/null 2>&1";
  int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
}  // namespace

TEST(MenuCli, SceneOptionStartsInTheMenuAndTheRoundPanelStartsItsBattle) {
  fs::path d = tempDir("scene");
  const std::string data = " --data-dir " + (d / "data").string();
  ASSERT_EQ(run("--scene 0508 --frames 10" + data + " --dump " + (d / "menu.json").string()), 0);
  auto menu = nlohmann::json::parse(cgtest::slurp(d / "menu.json"));
  EXPECT_EQ(menu["scene"], "0508");
  bool clock = false;
  for (auto& o : menu["objects"]) clock |= o["tag"] == "GroMo";
  EXPECT_TRUE(clock);  // the network clock runs as it would after the start scene
  ASSERT_EQ(run("--scene 0508 --frames 30" + data + " --press Canvas/scene_btn_1@5" +
                " --press Canvas/jiemian/scrol_sc1/rdAll_sc1/rd1@10 --press Canvas/warCfg/box/btnStart@15 --dump " + (d / "battle.json").string()),
            0);
  auto battle = nlohmann::json::parse(cgtest::slurp(d / "battle.json"));
  EXPECT_EQ(battle["scene"], "Battle2");
  EXPECT_EQ(battle["battle"]["sceneNum"], 1);
  EXPECT_EQ(battle["battle"]["roundNum"], 1);
  fs::remove_all(d);
}

TEST(MenuCli, BadSceneChoicesAreRefused) {
  fs::path d = tempDir("bad");
  const std::string data = " --data-dir " + (d / "data").string();
  EXPECT_EQ(run("--scene Nowhere --frames 1" + data), 2);
  EXPECT_EQ(run("--scene --frames 1" + data), 2);
  EXPECT_EQ(run("--scene 0508 --battle 1-1 --frames 1" + data), 2);
  fs::remove_all(d);
}
