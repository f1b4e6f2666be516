/*
 * Checks that a link is http or https and passes it to xdg-open through a replaceable launcher.
 * The default launcher starts the program directly and leaves a detached thread to wait for it, so
 * the caller is not held up.
 */
#include "platform/url.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/log.h"

extern char** environ;

namespace plat {
namespace {

// Needs at least one argument. True means the program was started; its exit status is read and
// dropped.
bool spawnDetached(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The error number is the return value, not errno. The pointers in argv belong to args, which
  // outlives the call.
  int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    logWarn("cannot start ", args[0], ": ", strerror(rc));
    return false;
  }
  // Reap the opener so it leaves no zombie.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

// Returns a reference so that setProcessLauncher() can replace the one stored launcher.
ProcessLauncher& launcher() {
  static ProcessLauncher l = spawnDetached;
  return l;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  // The size is compared first because a string_view need not end in a zero byte.
  return s.size() >= prefix.size() && strncasecmp(s.data(), prefix.data(), prefix.size()) == 0;
}

}  // namespace

bool isWebLink(std::string_view url) {
  std::string_view rest;
  if (startsWithNoCase(url, "http://")) rest = url.substr(7);
  else if (startsWithNoCase(url, "https://")) rest = url.substr(8);
  else return false;
  if (rest.empty() || rest.front() == '/') return false;  // no host
  // With unsigned char, UTF-8 bytes from 0x80 up pass; as signed values they would be negative and
  // refused.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

bool openUrl(const std::string& url) {
  if (!isWebLink(url)) {
    logWarn("refusing to open a link that is not http or https: ", url);
    return false;
  }
  logInfo("opening ", url);
  return launcher()({"xdg-open", url});
}

void setProcessLauncher(ProcessLauncher l) { launcher() = l ? std::move(l) : ProcessLauncher(spawnDetached); }

}  // namespace plat
