/*
 * Loads libcurl with dlopen, resolves its entry points into a table and runs the global
 * initialisation, caching the outcome for each library name. loadCurl() is the way in; it holds a
 * mutex over both the cache and the load, and a failed load is remembered like a good one.
 */
#include "platform/http_curl_api.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>

#include "platform/log.h"

namespace plat {
namespace {

struct Loaded {
  std::unique_ptr<CurlApi> api;  // null when loading failed
  std::string error;
};

template <class Fn>
bool find(void* lib, const char* name, Fn& fn, std::string& error) {
  fn = reinterpret_cast<Fn>(dlsym(lib, name));
  if (!fn) error = strCat("it has no ", name);
  return fn != nullptr;
}

Loaded open(const std::string& library) {
  Loaded out;
  // Never closed: curl keeps global state for the life of the process.
  void* lib = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    // dlerror() clears its message when read, so it is called once.
    const char* why = dlerror();
    out.error = why ? why : "not found";
    return out;
  }
  auto api = std::make_unique<CurlApi>();
  std::string& e = out.error;
  // The chain stops at the first missing symbol, and the error names that one.
  bool all = find(lib, "curl_global_init", api->globalInit, e) && find(lib, "curl_easy_init", api->easyInit, e) &&
             find(lib, "curl_easy_setopt", api->easySetopt, e) && find(lib, "curl_easy_perform", api->easyPerform, e) &&
             find(lib, "curl_easy_getinfo", api->easyGetinfo, e) && find(lib, "curl_easy_reset", api->easyReset, e) &&
             find(lib, "curl_easy_cleanup", api->easyCleanup, e) &&
             find(lib, "curl_easy_strerror", api->easyStrerror, e);
  if (!all) return out;
  if (CURLcode rc = api->globalInit(CURL_GLOBAL_DEFAULT); rc != CURLE_OK) {
    out.error = strCat("curl_global_init failed: ", api->easyStrerror(rc));
    return out;
  }
  out.api = std::move(api);
  return out;
}

}  // namespace

const CurlApi* loadCurl(const std::string& library, std::string* error) {
  static std::mutex mu;
  static std::map<std::string, Loaded> loaded;
  // Held through the load, so a second thread waits for the result and does not initialise curl
  // again.
  std::lock_guard lk(mu);
  auto it = loaded.find(library);
  if (it == loaded.end()) {
    it = loaded.emplace(library, open(library)).first;
    if (!it->second.api)
      logError("http: cannot use ", library, " (", it->second.error,
               "); network requests fail until libcurl is installed (Debian package libcurl4)");
  }
  if (error) *error = it->second.error;
  // Map entries stay where they are as others are added, so the pointer remains valid after later
  // calls.
  return it->second.api.get();
}

}  // namespace plat
