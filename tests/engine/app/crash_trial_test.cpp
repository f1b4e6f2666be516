// The real game killed at random moments while it writes a large save: every
// save left behind parses and is the old or the new state, and the temporary
// files of interrupted writes are gone after the next start.
#include <gtest/gtest.h>

#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "../../support/files_util.h"

extern char** environ;

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

pid_t startGame(const fs::path& dataDir, long frames) {
  const std::string exe = CG_GAME_EXE, data = dataDir.string(), f = std::to_string(frames);
  std::vector<std::string> args = {exe, "--headless", "--frames", f, "--data-dir", data};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  // A loaded machine may refuse a spawn for a moment (EAGAIN, ENOMEM): try again.
  pid_t pid = -1;
  for (int tries = 0; tries < 20; ++tries) {
    const int err = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), environ);
    if (err == 0) break;
    pid = -1;
    if (err != EAGAIN && err != ENOMEM) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}

int waitFor(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

std::vector<std::string> leftovers(const fs::path& dir, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().filename().string());
  return out;
}

TEST(CrashTrial, KilledDuringSavesLeavesOldOrNewStateAndNoTempFiles) {
  const fs::path dir = fs::temp_directory_path() / ("cg-crash-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path save = dir / "saveDat1020.json";

  // A first start makes the save; a large equipment list makes each write long.
  ASSERT_EQ(waitFor(startGame(dir, 3)), 0);
  Json base = Json::parse(cgtest::slurp(save));
  Json eq = Json::array();
  for (int i = 0; i < 30000; ++i) eq.push_back({{"uuid", i}, {"id", 1 + i % 68}, {"abid", 0}, {"Cont", 1}, {"suitId", 0}});
  base["lsEquips"] = eq;

  // How long a whole run takes, to spread the kills over it.
  std::ofstream(save, std::ios::trunc) << base.dump();
  const auto t0 = std::chrono::steady_clock::now();
  ASSERT_EQ(waitFor(startGame(dir, 3)), 0);
  const double runSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

  std::mt19937 rng(20240310);
  std::uniform_real_distribution<double> when(0.0, 1.0);
  // Kill moments spread over a run; a run that ends first (a busy machine
  // changes the pace) pulls the spread in, a kill lets it out again.
  double spread = runSeconds * 0.95;
  int kills = 0, oldSeen = 0, newSeen = 0, tempsSeen = 0;
  for (int k = 1; kills < 52 && k <= 90; ++k) {
    // The old state: run number k, written in a form the game never writes
    // (indented, with a key it does not know), so old and new differ.
    Json old = base;
    old["xingNum"] = k;
    old["trialRun"] = k;
    const std::string oldText = old.dump(1);
    std::ofstream(save, std::ios::trunc) << oldText;

    const pid_t pid = startGame(dir, 3);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::duration<double>(when(rng) * spread));
    const bool killed = ::kill(pid, SIGKILL) == 0;
    const int status = waitFor(pid);
    if (killed && WIFSIGNALED(status)) {
      ++kills;
      spread = std::min(spread * 1.05, runSeconds * 2);
    } else {
      spread *= 0.7;
    }

    SCOPED_TRACE("run " + std::to_string(k));
    tempsSeen += int(leftovers(dir, "saveDat1020.json.tmp-").size());
    ASSERT_TRUE(fs::exists(save));
    const std::string text = cgtest::slurp(save);
    if (text == oldText) {
      ++oldSeen;
      continue;
    }
    Json now = Json::parse(text, nullptr, false);
    ASSERT_FALSE(now.is_discarded()) << "the save does not parse";
    EXPECT_EQ(now["xingNum"], k);
    EXPECT_FALSE(now.contains("trialRun")) << "neither the old nor the new state";
    EXPECT_EQ(now["lsEquips"].size(), 30000u);
    ++newSeen;
  }
  EXPECT_GE(kills, 50);
  EXPECT_TRUE(leftovers(dir, "saveDat1020.json.bad-").empty()) << "a sound save was taken for a damaged one";

  // The next start removes what interrupted writes left.
  ASSERT_EQ(waitFor(startGame(dir, 3)), 0);
  EXPECT_TRUE(leftovers(dir, "saveDat1020.json.tmp-").empty());
  RecordProperty("kills", kills);
  RecordProperty("old", oldSeen);
  RecordProperty("new", newSeen);
  RecordProperty("temp_files_seen", tempsSeen);
  fs::remove_all(dir);
}

}  // namespace
