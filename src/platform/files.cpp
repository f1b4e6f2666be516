#include "platform/files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace plat {
namespace {
std::string g_dataDir;
std::function<bool(const std::string&)> g_faultHook;

std::string dirOf(const std::string& path) {
  auto p = path.find_last_of('/');
  if (p == std::string::npos) return ".";
  return p == 0 ? "/" : path.substr(0, p);
}

bool writeAll(int fd, const char* data, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, data, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += w;
    n -= size_t(w);
  }
  return true;
}
}  // namespace

std::string defaultDataDir() {
  const char* xdg = getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/crystal-guard";
  const char* home = getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/crystal-guard";
}

const std::string& dataDir() {
  if (g_dataDir.empty()) setDataDir(defaultDataDir());
  return g_dataDir;
}

void setDataDir(const std::string& dir) {
  g_dataDir = dir;
  while (g_dataDir.size() > 1 && g_dataDir.back() == '/') g_dataDir.pop_back();
  if (!ensureDir(g_dataDir)) logError("cannot create the data folder ", g_dataDir, ": ", strerror(errno));
}

bool ensureDir(const std::string& dir) {
  if (dir.empty()) return false;
  struct stat st{};
  if (stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  std::string parent = dirOf(dir);
  if (parent != dir && parent != "." && parent != "/") ensureDir(parent);
  return mkdir(dir.c_str(), 0755) == 0 || errno == EEXIST;
}

bool fileExists(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0;
}

bool readTextFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return false;
  out = ss.str();
  return true;
}

bool renameFile(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    logError("cannot rename ", from, " to ", to, ": ", strerror(errno));
    return false;
  }
  return true;
}

void setAtomicWriteFaultHook(std::function<bool(const std::string&)> hook) { g_faultHook = std::move(hook); }

bool atomicWriteFile(const std::string& path, const std::string& content) {
  const std::string dir = dirOf(path);
  std::string tmpl = path + ".tmp-XXXXXX";
  int fd = mkstemp(tmpl.data());
  if (fd < 0) {
    logError("cannot write ", path, ": ", strerror(errno));
    return false;
  }
  const std::string tmp = tmpl;
  auto fail = [&](const char* what) {
    int e = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    logError("cannot write ", path, " (", what, "): ", e ? strerror(e) : "failed");
    return false;
  };
  fchmod(fd, 0644);
  size_t half = content.size() / 2;
  if (!writeAll(fd, content.data(), half)) return fail("write");
  errno = 0;
  if (g_faultHook && !g_faultHook(tmp)) return fail("injected fault");
  if (!writeAll(fd, content.data() + half, content.size() - half)) return fail("write");
  if (::fsync(fd) != 0) return fail("fsync");
  if (::close(fd) != 0) {
    fd = -1;
    return fail("close");
  }
  fd = -1;
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("rename");
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace plat
