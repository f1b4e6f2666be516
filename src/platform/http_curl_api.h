#pragma once
// libcurl's entry points, looked up in its runtime library the first time a
// request is made: a run that never fetches (headless battles, tests, tools)
// loads none of curl's libraries. The curl header still gives types and constants.
#include <curl/curl.h>

#include <string>

namespace plat {

struct CurlApi {
  decltype(&::curl_global_init) globalInit = nullptr;
  decltype(&::curl_easy_init) easyInit = nullptr;
  decltype(&::curl_easy_setopt) easySetopt = nullptr;
  decltype(&::curl_easy_perform) easyPerform = nullptr;
  decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&::curl_easy_reset) easyReset = nullptr;
  decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&::curl_easy_strerror) easyStrerror = nullptr;
};

// Opens `library` (a file name the dynamic loader searches for, or a path) and
// runs curl_global_init, once per process and name; later calls give the same
// answer. nullptr when it or one of the entry points is missing: `error` then
// says why, and the first failure is logged as an error. Thread-safe.
const CurlApi* loadCurl(const std::string& library, std::string* error = nullptr);

}  // namespace plat
