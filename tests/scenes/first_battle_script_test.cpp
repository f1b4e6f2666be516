// scripts/play_first_battle.py drives the real game: a new save plays round 1-1
// by the tutorial prompts' own taps (no pause button, no cards before the card
// prompt, no monsters before the walk) to the victory and back to the menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

TEST(FirstBattleScript, ANewSaveWinsTheFirstBattleByThePromptsTaps) {
  const fs::path script = fs::path(CG_TEST_DATA) / ".." / ".." / "scripts" / "play_first_battle.py";
  const std::string cmd = "python3 " + script.string() + " " + CG_GAME_EXE;
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
}
