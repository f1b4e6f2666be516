// The real binary as separate processes: one instance per data folder, and a
// file-size limit that fails writes instead of killing the game.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../../support/files_util.h"

namespace fs = std::filesystem;

namespace {
fs::path tempDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("cg-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d / "data");
  return d;
}

// Starts the game with `args`, output to `log`; `fileLimit` > 0 sets ulimit -f in bytes.
pid_t spawn(const std::vector<std::string>& args, const fs::path& log, rlim_t fileLimit = 0) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(fd, 1);
  dup2(fd, 2);
  if (fileLimit > 0) {
    rlimit r{fileLimit, fileLimit};
    setrlimit(RLIMIT_FSIZE, &r);
  }
  std::vector<char*> argv{const_cast<char*>(CG_GAME_EXE)};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(CG_GAME_EXE, argv.data());
  _exit(127);
}

int waitFor(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// True once some other process holds the folder's lock.
bool lockedByOther(const fs::path& data) {
  int fd = ::open((data / "crystal-guard.lock").c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
  if (!held) flock(fd, LOCK_UN);
  ::close(fd);
  return held;
}
}  // namespace

// A second start on the same folder says so and leaves the first one's
// in-flight temporary file alone; once the first is gone the folder is free.
TEST(Instances, SecondInstanceOnOneFolderRefusesToStart) {
  const fs::path d = tempDir("instances");
  const fs::path data = d / "data";
  const pid_t first = spawn({"--headless", "--frames", "100000000", "--data-dir", data.string()}, d / "first.log");
  ASSERT_GT(first, 0);
  // Waits for a condition, not for a length of time: the first start holds the
  // lock and has written its save (its own start-up clean-up is behind it).
  auto running = [&] { return lockedByOther(data) && fs::exists(data / "saveDat1020.json"); };
  for (int i = 0; i < 3000 && !running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(running()) << cgtest::slurp(d / "first.log");

  const fs::path inFlight = data / "saveDat1020.json.tmp-Ab12Cd";
  std::ofstream(inFlight) << "half a save";
  const int second = waitFor(spawn({"--headless", "--frames", "5", "--data-dir", data.string()}, d / "second.log"));
  const std::string log = cgtest::slurp(d / "second.log");
  EXPECT_TRUE(WIFEXITED(second) && WEXITSTATUS(second) == 1) << second;
  EXPECT_NE(log.find("already running with the data folder"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(inFlight));

  kill(first, SIGKILL);
  waitFor(first);
  const int third = waitFor(spawn({"--headless", "--frames", "5", "--data-dir", data.string()}, d / "third.log"));
  EXPECT_TRUE(WIFEXITED(third) && WEXITSTATUS(third) == 0) << cgtest::slurp(d / "third.log");
  EXPECT_FALSE(fs::exists(inFlight));  // a leftover now: removed under the lock
  fs::remove_all(d);
}

// Under `ulimit -f` the save cannot be written: the game reports it and exits
// with an error instead of dying of SIGXFSZ.
TEST(Instances, FileSizeLimitFailsTheWriteNotTheGame) {
  const fs::path d = tempDir("fsize");
  const int status =
      waitFor(spawn({"--headless", "--frames", "5", "--data-dir", (d / "data").string()}, d / "log.txt", 4096));
  const std::string log = cgtest::slurp(d / "log.txt");
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n" << log;
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(log.find("save file not written"), std::string::npos) << log;
  fs::remove_all(d);
}
