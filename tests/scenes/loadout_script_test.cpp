// scripts/set_loadout.py on a save the game wrote: every kind named is
// unlocked, the first three make the hand, earlier unlocks keep their order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "../support/files_util.h"

namespace fs = std::filesystem;

TEST(LoadoutScript, UnlocksEveryKindNamed) {
  const fs::path d = fs::temp_directory_path() / ("cg-loadout-" + std::to_string(::getpid()));
  fs::remove_all(d);
  const std::string game = std::string(CG_GAME_EXE) + " --headless --frames 2 --data-dir " + d.string() + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(game.c_str()), 0);
  const fs::path script = fs::path(CG_TEST_DATA) / ".." / ".." / "scripts" / "set_loadout.py";
  const std::string cmd = "python3 " + script.string() + " " + d.string() +
                          " Fashi Dilong Tianlong Jujishou Zhongjian --level 20 >/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  auto save = nlohmann::json::parse(cgtest::slurp(d / "saveDat1020.json"));
  // Kinds: Qishi 1, Dilong 2, Tianlong 3, Jujishou 9, Fashi 10, Zhongjian 11.
  EXPECT_EQ(save["lsHandHeroCfg"], nlohmann::json({10, 2, 3}));
  EXPECT_EQ(save["lsUnlockHero"], nlohmann::json({1, 10, 2, 3, 9, 11}));
  for (const char* rec : {"fashiMsg", "jujishouMsg", "zhongjianMsg"}) {
    EXPECT_EQ(save[rec]["unLock"], true) << rec;
    EXPECT_EQ(save[rec]["hero_lv"], 20) << rec;
  }
  // The game reads it back as it is.
  ASSERT_EQ(std::system(game.c_str()), 0);
  save = nlohmann::json::parse(cgtest::slurp(d / "saveDat1020.json"));
  EXPECT_EQ(save["lsUnlockHero"].size(), 6u);
  fs::remove_all(d);
}
