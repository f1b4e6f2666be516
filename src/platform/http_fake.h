#pragma once
// An HttpClient for tests of game code: requests are recorded, and answers
// given with respond() reach their callbacks at the next deliver().
#include <deque>
#include <string>
#include <vector>

#include "platform/http.h"

namespace plat {

class FakeHttpClient : public HttpClient {
 public:
  std::vector<std::string> requested;  // every accepted URL, in order

  bool get(const std::string& url, HttpCallback done) override {
    if (busy()) return false;
    requested.push_back(url);
    pending_ = std::move(done);
    inFlight_ = true;
    return true;
  }
  bool busy() const override { return inFlight_ || !ready_.empty(); }
  int deliver() override {
    auto ready = std::move(ready_);
    ready_.clear();
    for (auto& [cb, r] : ready)
      if (cb) cb(r);
    return int(ready.size());
  }
  // Finishes the request in flight with this answer (delivered later).
  bool respond(HttpResponse r) {
    if (!inFlight_) return false;
    r.url = requested.back();
    ready_.emplace_back(std::move(pending_), std::move(r));
    pending_ = nullptr;
    inFlight_ = false;
    return true;
  }
  static HttpResponse withDate(const std::string& date) {
    HttpResponse r;
    r.status = 200;
    r.headers = {{"Date", date}};
    return r;
  }

 private:
  HttpCallback pending_;
  bool inFlight_ = false;
  std::deque<std::pair<HttpCallback, HttpResponse>> ready_;
};

}  // namespace plat
