/*
 * Runs one GET at a time on a worker thread and hands the answer to the thread that calls
 * deliver(). get() fills the job slot and wakes the worker, which fetches through libcurl and
 * queues the response with its callback; deliver() empties that queue and runs the callbacks. One
 * mutex guards the slot, the queue and the in-flight flag, while the curl handle is used by the
 * worker alone. The destructor stops the worker, and callbacks not yet delivered are dropped.
 */
#include "platform/http.h"

#include <strings.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/http_curl_api.h"
#include "platform/log.h"

namespace plat {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

struct Transfer {
  HttpResponse* resp;
  size_t maxBody;
  const std::atomic<bool>* stop;
};

size_t onHeader(char* data, size_t size, size_t n, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::string_view line(data, size * n);
  // A new status line starts a new answer (after "100 Continue").
  if (line.starts_with("HTTP/")) t->resp->headers.clear();
  std::string name, value;
  if (parseHeaderLine(line, name, value)) t->resp->headers.emplace_back(std::move(name), std::move(value));
  return size * n;
}

size_t onBody(char* data, size_t size, size_t n, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t len = size * n;
  std::string& body = t->resp->body;
  // With the default limit of 1048576 and 1040000 bytes held, a chunk of 16384 adds 8576.
  if (body.size() < t->maxBody) body.append(data, std::min(len, t->maxBody - body.size()));
  // The full length even when bytes were dropped: libcurl takes a smaller count as a write error
  // and ends the transfer.
  return len;
}

// libcurl calls this during the transfer; a non-zero result aborts it, so the destructor need not
// wait for the request's timeout.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stop->load() ? 1 : 0;
}

}  // namespace

const std::string* HttpResponse::header(std::string_view name) const {
  for (const auto& [k, v] : headers)
    if (k.size() == name.size() && strncasecmp(k.data(), name.data(), name.size()) == 0) return &v;
  return nullptr;
}

// Cuts at the first colon, so in "Date: Sun, 27 Dec 2026 12:00:00 GMT" the colons of the time stay
// in the value. On false, `name` and `value` are unchanged.
bool parseHeaderLine(std::string_view line, std::string& name, std::string& value) {
  auto colon = line.find(':');
  if (colon == std::string_view::npos || line.starts_with("HTTP/")) return false;
  std::string_view k = trim(line.substr(0, colon));
  if (k.empty() || k.find(' ') != std::string_view::npos) return false;
  name.assign(k);
  value.assign(trim(line.substr(colon + 1)));
  return true;
}

struct CurlHttpClient::Impl {
  HttpOptions opt;
  mutable std::mutex mu;
  std::condition_variable cv;
  struct Job {
    std::string url;
    HttpCallback done;
  };
  std::optional<Job> job;  // waiting for the worker
  bool inFlight = false;   // from get() until its callback has run
  std::deque<std::pair<HttpCallback, HttpResponse>> finished;
  std::atomic<bool> stop{false};
  std::thread worker;

  // Worker only: libcurl is loaded and its handle made at the first request.
  const CurlApi* api = nullptr;
  CURL* curl = nullptr;
  std::string unavailable;  // why there is no handle, once the load was tried

  void run() {
    for (;;) {
      Job j;
      {
        std::unique_lock lk(mu);
        cv.wait(lk, [&] { return stop || job; });
        if (stop) break;
        j = std::move(*job);
        // Moving out of an optional leaves it engaged, so without the reset the next wait would
        // return at once for a spent job.
        job.reset();
      }
      // A failed load leaves a text in `unavailable`, so it is tried once per client.
      if (!api && unavailable.empty()) open();
      HttpResponse r = fetch(j.url);
      std::lock_guard lk(mu);
      finished.emplace_back(std::move(j.done), std::move(r));
    }
    if (curl) api->easyCleanup(curl);
  }

  void open() {
    api = loadCurl(opt.curlLibrary, &unavailable);
    if (!api) return;
    curl = api->easyInit();
    if (!curl) {
      unavailable = "curl_easy_init failed";
      logError("http: ", unavailable);
    }
  }

  HttpResponse fetch(const std::string& url) {
    HttpResponse r;
    r.url = url;
    if (!curl) {
      // Answered as a request that reached nothing: no status, no headers.
      r.error = strCat("curl unavailable: ", unavailable);
      return r;
    }
    // Clears the options of the previous request but keeps live connections and the DNS cache.
    api->easyReset(curl);
    Transfer t{&r, opt.maxBodyBytes, &stop};
    char errbuf[CURL_ERROR_SIZE] = {};
    // easySetopt is variadic and does not convert its argument, so number options need a long (1L,
    // not 1).
    auto set = [&](CURLoption o, auto v) { api->easySetopt(curl, o, v); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_HTTPGET, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!opt.caInfo.empty()) set(CURLOPT_CAINFO, opt.caInfo.c_str());
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");  // loopback never via a proxy
    set(CURLOPT_NOSIGNAL, 1L);  // timeouts without SIGALRM on a thread
    set(CURLOPT_TIMEOUT_MS, opt.timeoutMs);
    set(CURLOPT_CONNECTTIMEOUT_MS, opt.connectTimeoutMs);
    set(CURLOPT_USERAGENT, "crystal-guard/1.0");
    set(CURLOPT_ERRORBUFFER, errbuf);
    set(CURLOPT_HEADERFUNCTION, &onHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(&t));
    set(CURLOPT_WRITEFUNCTION, &onBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &onProgress);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(&t));
    CURLcode rc = api->easyPerform(curl);
    // Read even after a failure: a transfer cut off in mid-body can have status 200 together with
    // an error.
    api->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    if (rc != CURLE_OK) {
      r.error = errbuf[0] ? errbuf : api->easyStrerror(rc);
      logDebug("http: ", url, " failed: ", r.error);
    } else if (r.status >= 400) {
      // libcurl reports such an answer as a success, so the error is set here. Redirects are not
      // followed, and a 302 leaves `error` empty.
      r.error = strCat("HTTP ", r.status);
    }
    return r;
  }
};

CurlHttpClient::CurlHttpClient(HttpOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->opt = std::move(options);
  impl_->worker = std::thread([this] { impl_->run(); });
}

CurlHttpClient::~CurlHttpClient() {
  {
    std::lock_guard lk(impl_->mu);
    // Set under the mutex so that the worker cannot check it, miss the change and then sleep
    // through the wake-up.
    impl_->stop = true;
  }
  impl_->cv.notify_all();
  impl_->worker.join();
}

bool CurlHttpClient::get(const std::string& url, HttpCallback done) {
  {
    std::lock_guard lk(impl_->mu);
    if (impl_->inFlight) {
      logWarn("http: request to ", url, " refused, another is still in flight");
      return false;
    }
    impl_->inFlight = true;
    impl_->job = Impl::Job{url, std::move(done)};
  }
  impl_->cv.notify_one();
  return true;
}

bool CurlHttpClient::busy() const {
  std::lock_guard lk(impl_->mu);
  return impl_->inFlight;
}

int CurlHttpClient::deliver() {
  std::deque<std::pair<HttpCallback, HttpResponse>> ready;
  {
    std::lock_guard lk(impl_->mu);
    ready.swap(impl_->finished);
    if (!ready.empty()) impl_->inFlight = false;  // the callback may start the next one
  }
  // Runs without the mutex, which get() and busy() take too: a callback calling them would
  // otherwise deadlock.
  for (auto& [cb, resp] : ready)
    if (cb) cb(resp);
  return int(ready.size());
}

}  // namespace plat
