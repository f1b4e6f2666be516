/*
 * Runs the HTTP client against a small server on the loopback address and checks what reaches the
 * caller. A request is started with get, and its callback runs only inside deliver, on the thread
 * that calls it; until then the client stays busy and refuses another request. Failures such as a
 * timeout, a refused scheme or an unusable libcurl arrive through that same callback. The last
 * tests cover header splitting and the fake client, which follows the same order of calls.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/datetime.h"
#include "platform/http.h"
#include "platform/http_fake.h"
#include "platform/log.h"
#include "../support/loopback_server.h"

namespace {
using namespace std::chrono_literals;

using cgtest::LoopbackServer;
const char* kDate = "Sun, 06 Nov 1994 08:49:37 GMT";

// One path per kind of answer.
LoopbackServer makeServer() {
  // The header name is spelled "Date", "date" and "DATE" in turn, so lookups have to ignore case
  // to find it in each answer.
  return LoopbackServer({
      {"/date", LoopbackServer::answer(200, "OK", std::string("Date: ") + kDate + "\r\n", "ok")},
      {"/bad-date", LoopbackServer::answer(200, "OK", "date: sometime soon\r\n", "ok")},
      {"/error", LoopbackServer::answer(500, "Internal Server Error", std::string("DATE: ") + kDate + "\r\n", "")},
  });
}

// What one fetch observed. If the deadline passes without an answer, calls stays 0, so tests check
// it before they look at the response.
struct Delivery {
  int calls = 0;
  bool onMainThread = false;
  plat::HttpResponse resp;
};

// Runs the main-thread step until the callback ran (or a deadline passed).
Delivery fetch(plat::HttpClient& client, const std::string& url) {
  Delivery d;
  const auto mainId = std::this_thread::get_id();
  // The client must be idle here, or get returns false and the callback is never queued.
  EXPECT_TRUE(client.get(url, [&](const plat::HttpResponse& r) {
    ++d.calls;
    d.onMainThread = std::this_thread::get_id() == mainId;
    d.resp = r;
  }));
  auto deadline = std::chrono::steady_clock::now() + 5s;
  while (d.calls == 0 && std::chrono::steady_clock::now() < deadline) {
    client.deliver();
    std::this_thread::sleep_for(5ms);
  }
  // One more delivery after the answer gives a repeated callback the chance to show: calls would
  // then be 2, and the callers' checks for 1 would fail.
  client.deliver();
  return d;
}

plat::HttpOptions shortTimeout(long ms) {
  plat::HttpOptions o;
  o.timeoutMs = ms;
  o.connectTimeoutMs = ms;
  return o;
}

class Http : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the client goes before the server it talks to.
  LoopbackServer server = makeServer();
  plat::CurlHttpClient client{shortTimeout(400)};
};

TEST_F(Http, DateHeaderArrivesOnTheMainThread) {
  Delivery d = fetch(client, server.url("/date"));
  ASSERT_EQ(d.calls, 1);
  EXPECT_TRUE(d.onMainThread);
  EXPECT_TRUE(d.resp.ok()) << d.resp.error;
  EXPECT_EQ(d.resp.status, 200);
  EXPECT_EQ(d.resp.body, "ok");
  for (const char* name : {"Date", "DATE", "date"}) {
    const std::string* v = d.resp.header(name);
    ASSERT_NE(v, nullptr) << name;
    plat::DateTime t;
    ASSERT_TRUE(plat::parseHttpDate(*v, t));
    EXPECT_EQ(t, plat::DateTime::fromCivil(1994, 11, 6, 8, 49, 37));
  }
  // A missing header gives a null pointer, not an empty string, so callers have to test it before
  // use.
  EXPECT_EQ(d.resp.header("X-Missing"), nullptr);
  EXPECT_FALSE(client.busy());
}

// The client does not judge header values: the response arrives with its text, and only the date
// parser rejects it.
TEST_F(Http, MalformedDateHeaderIsDeliveredAsIs) {
  Delivery d = fetch(client, server.url("/bad-date"));
  ASSERT_EQ(d.calls, 1);
  EXPECT_TRUE(d.onMainThread);
  ASSERT_NE(d.resp.header("date"), nullptr);
  plat::DateTime t;
  EXPECT_FALSE(plat::parseHttpDate(*d.resp.header("date"), t));
}

TEST_F(Http, ErrorStatusIsReportedWithItsHeaders) {
  Delivery d = fetch(client, server.url("/error"));
  ASSERT_EQ(d.calls, 1);
  EXPECT_TRUE(d.onMainThread);
  // An error status is still a real answer: ok() is false, but the status and the headers are
  // filled in, unlike after a timeout, where the status is 0.
  EXPECT_FALSE(d.resp.ok());
  EXPECT_EQ(d.resp.status, 500);
  EXPECT_NE(d.resp.header("Date"), nullptr);
}

TEST_F(Http, NoAnswerTimesOut) {
  LoopbackServer silent({});  // listens, never answers
  auto start = std::chrono::steady_clock::now();
  Delivery d = fetch(client, silent.url("/"));
  ASSERT_EQ(d.calls, 1);
  EXPECT_TRUE(d.onMainThread);
  EXPECT_FALSE(d.resp.ok());
  EXPECT_EQ(d.resp.status, 0);
  EXPECT_TRUE(d.resp.headers.empty());
  // The limit lies well above the 400 ms timeout but below the 5 s that fetch itself would wait,
  // so an ignored timeout is caught.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

// A refused scheme is not rejected by get, which fetch expects to return true; the refusal arrives
// as a failed response with an empty body.
TEST_F(Http, OnlyHttpAndHttpsAreFetched) {
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
    Delivery d = fetch(client, url);
    ASSERT_EQ(d.calls, 1) << url;
    EXPECT_FALSE(d.resp.ok()) << url;
    EXPECT_TRUE(d.resp.body.empty()) << url;
  }
}

TEST_F(Http, SecondRequestIsRefusedUntilTheFirstIsDelivered) {
  int calls = 0;
  ASSERT_TRUE(client.get(server.url("/date"), [&](const plat::HttpResponse&) { ++calls; }));
  EXPECT_TRUE(client.busy());
  // Adding 100 instead of 1 makes a call of the refused callback stand out in the final count.
  EXPECT_FALSE(client.get(server.url("/date"), [&](const plat::HttpResponse&) { calls += 100; }));
  // Finished or not, nothing runs until the main thread delivers.
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(calls, 0);
  // The client stays busy until the delivery, even if the transfer has ended during the sleep.
  EXPECT_TRUE(client.busy());
  auto deadline = std::chrono::steady_clock::now() + 5s;
  while (calls == 0 && std::chrono::steady_clock::now() < deadline) {
    client.deliver();
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(client.busy());
  // After the delivery the same client must accept and complete a new request.
  EXPECT_EQ(fetch(client, server.url("/date")).calls, 1);
}

TEST(HttpClientShutdown, DestroyingMidRequestReturnsPromptly) {
  LoopbackServer silent({});  // listens, never answers
  auto start = std::chrono::steady_clock::now();
  {
    // With a timeout of 10 s, a destructor that merely waited for the request would break the 3 s
    // limit below, so it has to abort the transfer.
    plat::CurlHttpClient c{shortTimeout(10000)};
    c.get(silent.url("/"), [](const plat::HttpResponse&) { FAIL() << "callback after destruction"; });
    // The pause gives the request time to get under way, so that destruction meets it in progress.
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

// Without a usable libcurl every request fails as one that reached no server
// does, and the reason is logged once, not at every request.
TEST(HttpWithoutCurl, RequestsFailLikeANetworkFailure) {
  struct Case { const char* library; const char* reason; };
  const Case cases[] = {
      {"libcurl-not-installed.so.4", "libcurl-not-installed.so.4"},
      {"libc.so.6", "it has no curl_"},  // loads, but is not curl
  };
  LoopbackServer server = makeServer();
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    // The capture is set before the client exists, so a message is caught whether loading happens
    // in the constructor or at the first request.
    plat::setLogCapture([&](plat::LogLevel level, std::string_view line) {
      if (level == plat::LogLevel::Error) errors.emplace_back(line);
    });
    plat::HttpOptions o = shortTimeout(400);
    o.curlLibrary = c.library;
    plat::CurlHttpClient client{o};
    // Two requests on one client: both must fail with the reason in their response, yet the log
    // must hold a single error afterwards.
    for (int i = 0; i < 2; ++i) {
      Delivery d = fetch(client, server.url("/date"));
      ASSERT_EQ(d.calls, 1) << c.library;
      EXPECT_TRUE(d.onMainThread);
      EXPECT_FALSE(d.resp.ok()) << c.library;
      EXPECT_EQ(d.resp.status, 0);
      EXPECT_TRUE(d.resp.headers.empty());
      EXPECT_NE(d.resp.error.find(c.reason), std::string::npos) << d.resp.error;
      EXPECT_FALSE(client.busy());
    }
    // The capture refers to the local vector, so it is removed before that goes out of scope.
    plat::setLogCapture(nullptr);
    ASSERT_EQ(errors.size(), 1u) << c.library;
    EXPECT_NE(errors[0].find(c.library), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("libcurl4"), std::string::npos) << errors[0];
  }
}

// The value loses the space after the colon and the line ending, and may be empty. A line without
// a colon, such as the status line, is no header.
TEST(HttpHeaderLine, Splits) {
  struct Case { const char* line; bool ok; const char* name; const char* value; };
  const Case cases[] = {
      {"Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n", true, "Date", "Sun, 06 Nov 1994 08:49:37 GMT"},
      {"x-empty:\r\n", true, "x-empty", ""},
      {"HTTP/1.1 200 OK\r\n", false, "", ""},
      {"\r\n", false, "", ""},
      {"no colon here\r\n", false, "", ""},
  };
  for (const auto& c : cases) {
    std::string n, v;
    EXPECT_EQ(plat::parseHeaderLine(c.line, n, v), c.ok) << c.line;
    // Name and value count only when the split succeeded; after a failure their content is left
    // open.
    if (c.ok) {
      EXPECT_EQ(n, c.name);
      EXPECT_EQ(v, c.value);
    }
  }
}

TEST(FakeHttp, AnswersOnDeliverAndRefusesWhileBusy) {
  plat::FakeHttpClient fake;
  std::string got;
  ASSERT_TRUE(fake.get("https://time.test/", [&](const plat::HttpResponse& r) { got = *r.header("date"); }));
  // The null callback does no harm, because the request is refused while the first one is pending.
  EXPECT_FALSE(fake.get("https://time.test/", nullptr));
  // Setting the answer runs nothing: the string is still empty until deliver, which returns the
  // number of callbacks it ran.
  fake.respond(plat::FakeHttpClient::withDate("Mon, 01 Jan 2024 00:00:00 GMT"));
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(fake.deliver(), 1);
  EXPECT_EQ(got, "Mon, 01 Jan 2024 00:00:00 GMT");
  // The refused request is not recorded, so only the first one is listed.
  EXPECT_EQ(fake.requested.size(), 1u);
}

}  // namespace
