#pragma once
// HTTP GET on a worker thread. Results wait in a queue until the main thread
// calls deliver() in its step, so callbacks never run on the worker.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

struct HttpResponse {
  std::string url;
  // Empty on success. Set when no answer came (timeout, refused, TLS...) and
  // also for an answer with status 400 or above ("HTTP 500"); the headers of
  // such an answer are still kept.
  std::string error;
  long status = 0;  // HTTP status of the answer, 0 without one
  std::vector<std::pair<std::string, std::string>> headers;  // in arrival order
  std::string body;

  bool ok() const { return error.empty(); }
  // Header value by name, compared case-insensitively; nullptr when absent.
  const std::string* header(std::string_view name) const;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Starts a GET. Only one request may be in flight: while one runs, a new
  // one is refused (logged, false returned, callback never called).
  virtual bool get(const std::string& url, HttpCallback done) = 0;
  virtual bool busy() const = 0;
  // Main thread, once per step: runs the callbacks of finished requests.
  // Returns how many ran.
  virtual int deliver() = 0;
};

struct HttpOptions {
  long timeoutMs = 5000;         // whole request
  long connectTimeoutMs = 3000;
  size_t maxBodyBytes = 1 << 20;  // larger bodies are cut (headers are what we need)
  std::string caInfo;            // extra CA bundle file (tests); system store otherwise
  // Runtime libcurl (Debian's libcurl4, what libcurl4-openssl-dev builds
  // against), opened at the first request; tests name a missing one.
  std::string curlLibrary = "libcurl.so.4";
};

// libcurl-backed client; http and https only, certificates always verified.
// The library is loaded at the first request; without it every request fails
// as one that reached no server does (status 0, the reason in `error`).
class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(HttpOptions options = {});
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  bool get(const std::string& url, HttpCallback done) override;
  bool busy() const override;
  int deliver() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Splits one raw header line "Name: value\r\n"; false for status and blank lines.
bool parseHeaderLine(std::string_view line, std::string& name, std::string& value);

}  // namespace plat
