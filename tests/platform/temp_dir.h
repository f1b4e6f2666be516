/*
 * Creates a uniquely named folder when the object is built and deletes it with its contents when
 * the object goes out of scope.
 */
#pragma once
// A fresh folder under /tmp for one test, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace cgtest {

class TempDir {
 public:
  TempDir() {
    std::string t = (std::filesystem::temp_directory_path() / "cg-test-XXXXXX").string();
    // mkdtemp writes the final name into t itself; if it fails, path_ stays empty.
    if (mkdtemp(t.data())) path_ = t;
  }
  ~TempDir() {
    std::error_code ec;
    // Gives the owner access again first, since a folder left read-only by a test could not be
    // emptied.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace cgtest
