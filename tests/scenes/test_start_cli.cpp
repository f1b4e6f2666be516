// The real binary against a loopback time page: first run ends in the tutorial
// battle, a save without the tutorial flag in the menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "../support/files_util.h"

#include "../support/loopback_server.h"

namespace fs = std::filesystem;

namespace {
using cgtest::slurp;
// Runs the real binary once and returns the scene named in its dump. A nonzero exit gives
// "<failed>", which equals no expected scene, so the caller's EXPECT reports it before a missing
// dump can break the JSON parse.
std::string runAndGetScene(const fs::path& data, const fs::path& dump) {
  // The button is pressed at frame 300 of 320, which leaves 20 frames for the scene switch.
  std::string cmd = std::string(CG_GAME_EXE) + " --headless --realtime --data-dir " + data.string() +
                    " --press Canvas/BtnStart@300 --frames 320 --dump " + dump.string() + " >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) return "<failed>";
  return nlohmann::json::parse(slurp(dump))["scene"];
}
}  // namespace

TEST(StartCli, StartButtonOpensTheBattleThenTheMenu) {
  cgtest::LoopbackServer server(
      {{"/time", cgtest::LoopbackServer::answer(200, "OK", cgtest::LoopbackServer::dateNow(), "ok")}});
  fs::path d = fs::temp_directory_path() / ("cg-startcli-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d / "data");
  {
    // The inner block closes the stream, so the settings are on disk before the binary starts.
    std::ofstream s(d / "data" / "settings.json");
    s << nlohmann::json{{"timePageUrl", server.url("/time")}}.dump();
  }
  EXPECT_EQ(runAndGetScene(d / "data", d / "out1.json"), "Battle2");

  auto save = nlohmann::ordered_json::parse(slurp(d / "data" / "saveDat1020.json"));
  ASSERT_TRUE(save.contains("ifTchNe1"));
  // Assigning through [] would create a missing key, hence the contains check first.
  save["ifTchNe1"] = false;
  std::ofstream(d / "data" / "saveDat1020.json") << save.dump();
  EXPECT_EQ(runAndGetScene(d / "data", d / "out2.json"), "0508");
  fs::remove_all(d);
}
