// The game binary driven as a script would: a drag from the building bar
// casts its spell and spends the saved unit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "../support/files_util.h"

namespace fs = std::filesystem;

TEST(ScriptedCards, ADragFromTheBarCastsAndSpendsTheStock) {
  const fs::path d = fs::temp_directory_path() / ("cg-cards-drag-" + std::to_string(::getpid()));
  fs::remove_all(d);
  const std::string exe = std::string(CG_GAME_EXE) + " --headless --data-dir " + (d / "data").string();
  ASSERT_EQ(std::system((exe + " --frames 2 >/dev/null 2>&1").c_str()), 0);
  const fs::path save = d / "data" / "saveDat1020.json";
  nlohmann::json s = nlohmann::json::parse(cgtest::slurp(save));
  s["scardMsg12"]["yesBuid"] = 1;
  s["scardMsg12"]["lv"] = 1;
  s["ifTchNe6"] = false;  // no defence-line prompt pausing the run
  std::ofstream(save) << s.dump();
  // The bar's only button (card 12) sits at (100, 77) on a 1280x720 screen.
  const std::string run = exe + " --battle 1-4:fangxian --frames 60 --drag 100,77:600,330@20 --dump " +
                          (d / "out.json").string() + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(run.c_str()), 0);
  nlohmann::json out = nlohmann::json::parse(cgtest::slurp(d / "out.json"));
  const auto& bar = out["battle"]["buildBar"];
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(bar[0]["id"], 12);
  EXPECT_EQ(bar[0]["stock"], 0);
  EXPECT_EQ(bar[0]["covered"], true);
  bool storm = false;
  for (auto& o : out["objects"]) storm |= o["path"] == "csk_luolei";
  EXPECT_TRUE(storm);
  EXPECT_EQ(nlohmann::json::parse(cgtest::slurp(save))["scardMsg12"]["yesBuid"], 0);
  fs::remove_all(d);
}
