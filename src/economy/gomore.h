#pragma once
// gomore: the advertisement and network-clock object of the start scene. One
// instance, kept across scene loads (later copies destroy themselves), found by
// the tag "GroMo". It checks reachability every second and asks a web page for
// the time (its "Date" header) every 7.5 s of game time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "platform/datetime.h"
#include "platform/net_time_guard.h"
#include "engine/ref.h"

namespace plat {
class HttpClient;
class RewardVideoService;
}  // namespace plat
class RewardVideoAdExample;

class gomore : public eng::Component {
 public:
  static eng::Ref<gomore> Instance;
  // Tests replace the HTTP client the next gomore creates.
  static std::function<std::unique_ptr<plat::HttpClient>()> makeClient;
  // Tests replace the video service the next gomore sets up; by default the
  // local stand-in with its full-screen overlay.
  static std::function<std::shared_ptr<plat::RewardVideoService>()> makeVideo;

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

  // ---- rewarded videos
  std::unique_ptr<RewardVideoAdExample> rewardVideoAdExample;
  // Rewards earned while no menu was there to take them (the scene changed
  // during the video); the next menu's uiTools hands them out.
  std::vector<int> pendingRewards;
  double videoStart = 0;  // real time the last video was asked for

  void initSdk();
  // A video is cached and may be shown.
  bool videoReady() const;
  // Shows the cached video for reward type `rewType`; false when none was shown.
  bool showExVedio(int rewType);
  // A watched video's reward, to the screen that asked.
  void giveResard(int type);
  // After a close or a failure: clears `playing` now and asks for the next
  // video in 1 s of game time (which clears `waiting`).
  void reloadVedio();
  void loadExVedioHeng();

 private:
  std::unique_ptr<plat::HttpClient> http_;
};
