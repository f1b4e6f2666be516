#pragma once
// gomore: the advertisement and network-clock object of the start scene. One
// instance, kept across scene loads (later copies destroy themselves), found by
// the tag "GroMo". It checks reachability every second and asks a web page for
// the time (its "Date" header) every 7.5 s of game time.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "platform/datetime.h"
#include "platform/net_time_guard.h"
#include "engine/ref.h"

namespace plat { class HttpClient; }

class gomore : public eng::Component {
 public:
  static eng::Ref<gomore> Instance;
  // Tests replace the HTTP client the next gomore creates.
  static std::function<std::unique_ptr<plat::HttpClient>()> makeClient;

  gomore();
  ~gomore() override;

  bool isInitSdk = false;
  bool playing = false;
  bool waiting = false;
  float timer = 0;    // since the last video-loader check
  float timerNT = 0;  // since the last network-time request
  float timrNet = 0;  // since the last reachability check
  bool netOk = false;
  plat::DateTime netTime = plat::DateTime::minValue();  // local time
  std::string timeUL;                                   // the time page's address
  plat::NetTimeGuard timeGuard;                         // refuses sudden jumps of the answers

  // A network time has arrived.
  bool hasNetTime() const { return netTime != plat::DateTime::minValue(); }

  void awake() override;
  void start() override;
  void update() override;

  void upNetState();
  void upNetTime();
  // Starts one network-time request (none while one is still out).
  void getServerTime();
  // A "Date" header value in local time; the minimum date when it does not parse.
  static plat::DateTime GMT2Local(const std::string& gmt);
  // A network time the game accepts: 2020 to 2200 (anything else is a broken answer).
  static bool plausibleNetTime(plat::DateTime t);

  // ---- rewarded videos: set up with the economy screens.
  void initSdk();

 private:
  std::unique_ptr<plat::HttpClient> http_;
};
