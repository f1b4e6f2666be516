/*
 * Checks that replacing a file is all or nothing, and that the data folder is created and located
 * as expected. The write tests start from a file with known content, make the write succeed or
 * fail, and then look at both the content and the number of files in the folder. The fault hook
 * and the environment are shared by the whole process, so the tests put them back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files.h"
#include "temp_dir.h"

namespace {

class AtomicWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    target = dir.file("saveDat1020.json");
    ASSERT_TRUE(plat::atomicWriteFile(target, "old content"));
  }
  // The hook outlives a test, and one of them captures a local variable by reference, so it must
  // be cleared before the next write.
  void TearDown() override { plat::setAtomicWriteFaultHook(nullptr); }
  std::string read() {
    std::string s;
    EXPECT_TRUE(plat::readTextFile(target, s));
    return s;
  }
  // Only the target may remain: no temporary files left behind.
  size_t filesInDir() {
    return size_t(std::distance(std::filesystem::directory_iterator(dir.path()), {}));
  }
  cgtest::TempDir dir;
  std::string target;
};

TEST_F(AtomicWrite, SuccessReplacesTheWholeFile) {
  EXPECT_TRUE(plat::atomicWriteFile(target, "新的内容 {\"a\":1}"));
  EXPECT_EQ(read(), "新的内容 {\"a\":1}");
  EXPECT_EQ(filesInDir(), 1u);
}

TEST_F(AtomicWrite, FailureHalfWayKeepsTheOldFile) {
  std::string seenTmp;
  // The hook receives the temporary file's path, and returning false makes the write fail before
  // the target is replaced.
  plat::setAtomicWriteFaultHook([&](const std::string& tmp) {
    seenTmp = tmp;
    return false;
  });
  EXPECT_FALSE(plat::atomicWriteFile(target, std::string(4096, 'x')));
  EXPECT_EQ(read(), "old content");
  // A non-empty path proves that the hook ran; otherwise the check on the missing temporary file
  // would mean nothing.
  EXPECT_FALSE(seenTmp.empty());
  EXPECT_FALSE(plat::fileExists(seenTmp));
  EXPECT_EQ(filesInDir(), 1u);
}

TEST_F(AtomicWrite, ReadOnlyFolderKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
  EXPECT_FALSE(plat::atomicWriteFile(target, "new"));
  // Entries of a folder can only be removed while it is writable, so the permission is restored
  // before the test ends.
  chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(read(), "old content");
}

TEST(DataDir, CreatedWithItsParentsWhenMissing) {
  cgtest::TempDir dir;
  const std::string nested = dir.file("a/b/crystal-guard");
  plat::setDataDir(nested + "/");
  EXPECT_EQ(plat::dataDir(), nested);
  struct stat st{};
  ASSERT_EQ(stat(nested.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST(DataDir, DefaultFollowsXdgDataHome) {
  const char* old = getenv("XDG_DATA_HOME");
  // The value is copied because setenv may invalidate the pointer that getenv returned.
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", "/nowhere/share", 1);
  EXPECT_EQ(plat::defaultDataDir(), "/nowhere/share/crystal-guard");
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}

}  // namespace
