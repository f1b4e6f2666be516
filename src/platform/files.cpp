/*
 * Reads, writes and locks files through POSIX calls, reporting failures through errno, a `why`
 * text or the log. The data folder, its lock and two test hooks are process-wide state. dataDir()
 * chooses and creates the folder on first use, and lockDataDir() locks that folder.
 * removeStaleTemps() depends on this order: it removes nothing until the lock is held. Saves go
 * through a temporary file and a rename, while set-aside copies look for a name not yet taken.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/log.h"

namespace plat {
namespace {
std::string g_dataDir;
std::function<bool(const std::string&)> g_faultHook;

// "save.json" gives ".", "/save.json" gives "/" and "/data/save.json" gives "/data", so the result
// can be opened as a folder.
std::string dirOf(const std::string& path) {
  auto p = path.find_last_of('/');
  if (p == std::string::npos) return ".";
  return p == 0 ? "/" : path.substr(0, p);
}

// write() may take fewer bytes than asked, so the loop goes on from where it stopped; a signal
// before any byte was written (EINTR) repeats the call. On false, part of the data may already be
// in the file.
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
  // Parents first: for /a/b/c this recurses to /a/b and then /a, and stops at the root. The result
  // can be ignored, since the mkdir below fails when the parent is missing.
  if (parent != dir && parent != "." && parent != "/") ensureDir(parent);
  return mkdir(dir.c_str(), 0755) == 0 || errno == EEXIST;
}

bool fileExists(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0;
}

bool isRegularFile(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool readTextFile(const std::string& path, std::string& out) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st{};
  // Checked on the open descriptor, so the answer is about the file being read even if the path is
  // replaced meanwhile.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return false;
  }
  std::string text;
  char buf[65536];
  for (;;) {
    ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      errno = e;
      return false;
    }
    if (r == 0) break;
    text.append(buf, size_t(r));
  }
  ::close(fd);
  // Assigned only after a full read: on failure `out` keeps what it held.
  out = std::move(text);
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

namespace {
std::function<bool(const std::string&)> g_asideHook;
}  // namespace
void setKeepAsideFaultHook(std::function<bool(const std::string&)> hook) { g_asideHook = std::move(hook); }

bool atomicWriteFile(const std::string& path, const std::string& content) {
  std::string why;
  if (atomicWriteFile(path, content, why)) return true;
  logError(why);
  return false;
}

bool atomicWriteFile(const std::string& path, const std::string& content, std::string& why) {
  const std::string dir = dirOf(path);
  std::string tmpl = path + ".tmp-XXXXXX";
  int fd = mkstemp(tmpl.data());
  if (fd < 0) {
    why = strCat("cannot write ", path, ": ", strerror(errno));
    return false;
  }
  const std::string tmp = tmpl;
  // Saves errno first, since close and unlink may overwrite it. An fd of -1 means the descriptor
  // is already closed.
  auto fail = [&](const char* what) {
    int e = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    why = strCat("cannot write ", path, " (", what, "): ", e ? strerror(e) : "failed");
    return false;
  };
  // mkstemp creates the file with mode 0600, and the rename would carry that over to `path`.
  fchmod(fd, 0644);
  size_t half = content.size() / 2;
  if (!writeAll(fd, content.data(), half)) return fail("write");
  // A hook that fails without setting errno is then reported as "failed" and not with a leftover
  // error.
  errno = 0;
  if (g_faultHook && !g_faultHook(tmp)) return fail("injected fault");
  if (!writeAll(fd, content.data() + half, content.size() - half)) return fail("write");
  // Before the rename: otherwise a crash could leave the new name on a file whose data never
  // reached the disk.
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

namespace {
// Writes a file that must not exist yet; EEXIST when it does.
bool writeNewFile(const std::string& path, const std::string& content) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, content.data(), content.size()) && ::fsync(fd) == 0;
  int e = errno;
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    ::unlink(path.c_str());
    errno = e ? e : EIO;
  }
  return ok;
}

// Moves a file to a name that must not exist yet; EEXIST when it does.
bool moveToNewName(const std::string& from, const std::string& to) {
  // link() refuses a taken name where rename() would replace it. Until the unlink both names lead
  // to the same file, so its content stays reachable throughout.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  if (errno == EEXIST) return false;
  // Folders without hard links: check, then rename (a single writer, the game).
  if (fileExists(to)) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}
}  // namespace

std::string keepAside(const std::string& path, const std::string& tag, const std::string* content) {
  for (int n = 1; n < 10000; ++n) {
    const std::string to = path + "." + tag + (n > 1 ? "-" + std::to_string(n) : "");
    errno = 0;
    if (g_asideHook && !g_asideHook(to)) {
      logError("cannot keep a copy of ", path, " as ", to, ": ", strerror(ENOSPC));
      return "";
    }
    if (content ? writeNewFile(to, *content) : moveToNewName(path, to)) return to;
    // Only a taken name moves on to the next number; another error, such as a full disk, ends the
    // search.
    if (errno != EEXIST) {
      logError("cannot keep a copy of ", path, " as ", to, ": ", strerror(errno));
      return "";
    }
  }
  logError("cannot keep a copy of ", path, ": every name is taken");
  return "";
}

namespace {
// The lock lasts as long as this descriptor stays open; -1 means none is held.
int g_lockFd = -1;
std::string g_lockedDir;

// Makes two spellings of a folder comparable, such as /data and /data/../data; a path that cannot
// be resolved is used as given.
std::string canonicalDir(const std::string& dir) {
  char* real = ::realpath(dir.c_str(), nullptr);
  if (!real) return dir;
  std::string out = real;
  free(real);
  return out;
}
}  // namespace

bool lockDataDir(std::string& why) {
  const std::string dir = dataDir();
  // flock treats two opens of a file as separate holders even in one process, so a second call
  // would be refused because of the first one's lock.
  if (holdsDataDirLock(dir)) return true;
  const std::string path = dir + "/" + kLockFileName;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    // A folder nothing can be written to cannot be spoilt by a second instance
    // either; the game runs and reports its failing saves.
    logWarn("cannot open the lock file ", path, " (", strerror(errno), "); running without the lock");
    return true;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    ::close(fd);
    why = e == EWOULDBLOCK ? strCat("the game is already running with the data folder ", dir)
                           : strCat("cannot lock ", path, ": ", strerror(e));
    return false;
  }
  if (g_lockFd >= 0) ::close(g_lockFd);  // the lock of an earlier folder
  g_lockFd = fd;
  g_lockedDir = canonicalDir(dir);
  return true;
}

bool holdsDataDirLock(const std::string& dir) { return g_lockFd >= 0 && canonicalDir(dir) == g_lockedDir; }

int removeStaleTemps(const std::string& path) {
  const std::string dir = dirOf(path);
  if (!holdsDataDirLock(dir)) {
    logDebug("temporary files beside ", path, " left alone: the data folder is not locked by this process");
    return 0;
  }
  const std::string prefix = path.substr(path.find_last_of('/') + 1) + ".tmp-";
  DIR* d = opendir(dir.c_str());
  if (!d) return 0;
  int removed = 0;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    // mkstemp fills in six characters: for save.json the prefix save.json.tmp- has 14, so a match
    // has 20.
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string full = dir + "/" + name;
    if (!isRegularFile(full)) continue;
    if (::unlink(full.c_str()) == 0) {
      ++removed;
      logInfo("removed ", full, ", left by an interrupted save");
    }
  }
  closedir(d);
  return removed;
}

}  // namespace plat
