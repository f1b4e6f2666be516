/*
 * Keeps network time and rewarded videos going from one instance that outlives scene loads. awake
 * makes the http client and the video service, start begins both, and update repeats requests on
 * timers and delivers the answers. A time answer passes from the Date header through parsing, a
 * year range and a jump guard before it replaces netTime. A video's reward goes to the UiTools on
 * the menu, or waits in pendingRewards until one starts.
 */
#include "economy/gomore.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "economy/RewardVideoAdExample.h"
#include "economy/UiTools.h"
#include "engine/video_overlay.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/network.h"
#include "platform/video_ads.h"
#include "engine/object.h"
#include "platform/settings.h"
#include "engine/world.h"
#include "data/SingtonData.h"

eng::Ref<gomore> gomore::Instance;
std::function<std::unique_ptr<plat::HttpClient>()> gomore::makeClient;
std::function<std::shared_ptr<plat::RewardVideoService>()> gomore::makeVideo;


gomore::gomore() { timeUL = plat::settings().timePageUrl; }
gomore::~gomore() = default;

void gomore::awake() {
  if (Instance && Instance.get() != this) {
    // A duplicate returns before http_ and the video part are made. start and update compare with
    // Instance too, so a duplicate that is still called does nothing.
    obj().destroy();  // the first one keeps its clock and video state
    setEnabled(false);
    return;
  }
  Instance = ref<gomore>();
  obj().keepAcrossLoads();
  // makeClient and makeVideo are read only in awake, so a replacement must be set before it runs.
  http_ = makeClient ? makeClient() : std::make_unique<plat::CurlHttpClient>();
  std::shared_ptr<plat::RewardVideoService> video;
  if (makeVideo) {
    video = makeVideo();
  } else {
    // local keeps the concrete type for the overlay call, while video holds the same object
    // through its interface.
    auto local = std::make_shared<plat::LocalRewardVideo>(plat::localVideoOptions(plat::settings()));
    // Its full-screen overlay is made once this step's set-up is over.
    atEndOfStep([local] { plat::createVideoOverlay(local); });
    video = local;
  }
  rewardVideoAdExample = std::make_unique<RewardVideoAdExample>(video);
}

void gomore::start() {
  if (Instance.get() != this) return;
  initSdk();
  getServerTime();
}

void gomore::update() {
  if (Instance.get() != this) return;
  timer += eng::world().deltaTime();
  if (timer > 5) {
    timer = 0;
    // A retry waits while a video is ready, on screen or already due to be reloaded.
    if (!videoReady() && !playing && !waiting) loadExVedioHeng();
  }
  upNetState();
  upNetTime();
  // Answers arrive even while paused; only new requests wait for game time.
  if (http_) http_->deliver();
  // Videos play on real time, also while the game is paused.
  if (rewardVideoAdExample) {
    rewardVideoAdExample->sdk().tick(eng::Time::kStep);
    rewardVideoAdExample->deliver();
  }
}

void gomore::upNetState() {
  timrNet += eng::world().deltaTime();
  if (timrNet < 1) return;
  timrNet = 0;
  netOk = plat::reachability() != plat::Reachability::NotReachable;
}

void gomore::upNetTime() {
  timerNT += eng::world().deltaTime();
  if (timerNT <= 7.5f) return;
  timerNT = 0;
  getServerTime();
}

void gomore::getServerTime() {
  // A skipped call is not queued: upNetTime has already reset its timer, so its next try comes
  // about 7.5 seconds later.
  if (!http_ || http_->busy()) return;  // one request at a time
  // The answer may come after this object is gone, so the callback holds a Ref it can test instead
  // of a bare pointer.
  eng::Ref<gomore> self = ref<gomore>();
  http_->get(timeUL, [self](const plat::HttpResponse& r) {
    gomore* g = self.get();
    if (!g) return;
    if (!r.ok()) {
      plat::logDebug("time page: ", r.error);
      return;
    }
    const std::string* date = r.header("DATE");
    if (!date) return;
    plat::DateTime t = GMT2Local(*date);
    if (t == plat::DateTime::minValue()) {
      plat::logWarn("time page: unreadable Date header \"", *date, "\"; keeping the last time");
      return;
    }
    if (!plausibleNetTime(t)) {
      // One wrong answer would otherwise end the daily refills for good.
      plat::logWarn("time page: Date header \"", *date, "\" is outside 2020-2200; keeping the last time");
      return;
    }
    std::string why;
    // The guard is given slow replies too, since the test for an answer older than the time held
    // comes after it.
    if (!g->timeGuard.accept(t, plat::deviceClock().nowLocal(), why)) {
      plat::logWarn("time page: ", why, "; keeping the last time");
      return;
    }
    // The clock only moves on: an answer a little older than the time held is
    // a slow reply. A larger step back got past the guard above only because
    // several answers agreed that the time held was the wrong one.
    if (g->hasNetTime() && t < g->netTime && (g->netTime - t).totalSeconds() < plat::NetTimeGuard::kMaxJumpSeconds) {
      plat::logDebug("time page: answer older than the time held; kept the newer one");
      return;
    }
    g->netTime = t;
  });
}

namespace {
std::string upper(std::string s) {
  // toupper is undefined for negative values other than EOF, so a char that may be negative is
  // cast first.
  for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
std::string removeAll(std::string s, const std::string& what) {
  // what must not be empty: find would match at 0 each time and the loop would not end.
  for (size_t p; (p = s.find(what)) != std::string::npos;) s.erase(p, what.size());
  return s;
}
// "ddd, dd MMM yyyy HH:mm:ss zzz" with zzz like +08:00.
bool parseWithOffset(const std::string& text, plat::DateTime& utc) {
  std::string s = text;
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  auto sp = s.find_last_of(' ');
  if (sp == std::string::npos) return false;
  std::string zone = s.substr(sp + 1), head = s.substr(0, sp);
  int zh = 0, zm = 0;
  char sign = 0;
  if (sscanf(zone.c_str(), "%c%2d:%2d", &sign, &zh, &zm) != 3 || (sign != '+' && sign != '-') || zone.size() != 6)
    return false;
  plat::DateTime t;
  if (!plat::parseHttpDate(head + " GMT", t)) return false;
  // 10:00:00 +08:00 gives an offset of 28800 seconds, and taking it off yields 02:00:00 UTC.
  int off = (zh * 3600 + zm * 60) * (sign == '-' ? -1 : 1);
  utc = t.addSeconds(-off);
  return true;
}
}  // namespace

bool gomore::plausibleNetTime(plat::DateTime t) {
  // The upper bound is exclusive, so all of 2200 still passes.
  return t >= plat::DateTime::fromCivil(2020, 1, 1) && t < plat::DateTime::fromCivil(2201, 1, 1);
}

// minValue marks text that could not be read, and the caller must test for it before using the
// result.
plat::DateTime gomore::GMT2Local(const std::string& gmt) {
  plat::DateTime utc;
  if (gmt.find("+0") != std::string::npos) {
    if (parseWithOffset(removeAll(gmt, "GMT"), utc)) return plat::deviceClock().utcToLocal(utc);
    return plat::DateTime::minValue();
  }
  if (upper(gmt).find("GMT") != std::string::npos) {
    if (plat::parseHttpDate(gmt, utc)) return plat::deviceClock().utcToLocal(utc);
    return plat::DateTime::minValue();
  }
  // Any other form: a plain local date and time, not converted.
  int y, mo, d, h, mi, s;
  if (sscanf(gmt.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) == 6 && mo >= 1 && mo <= 12 && d >= 1 &&
      d <= 31 && h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60)
    return plat::DateTime::fromCivil(y, mo, d, h, mi, s);
  return plat::DateTime::minValue();
}

void gomore::initSdk() {
  if (!rewardVideoAdExample) return;
  const plat::Settings& s = plat::settings();
  isInitSdk = rewardVideoAdExample->sdk().setUp({s.adAppId, s.adAppName, true});
}

bool gomore::videoReady() const { return rewardVideoAdExample && rewardVideoAdExample->rewardVideoAdLoadSuccess; }

void gomore::loadExVedioHeng() {
  if (!rewardVideoAdExample) return;
  // A failed set-up is tried again with each load until it succeeds.
  if (!isInitSdk) initSdk();
  rewardVideoAdExample->loadRewardAd(true, true);
}

bool gomore::showExVedio(int rewType) {
  if (!videoReady()) return false;
  // Both flags hold off the timed reload in update while the video is up.
  playing = waiting = true;
  videoStart = eng::world().time().realtimeSinceStartup;
  if (!rewardVideoAdExample->ShowRewardAd(rewType, obj().ref())) {
    reloadVedio();  // nothing shows, so nothing would ever close it
    return false;
  }
  return true;
}

void gomore::giveResard(int type) {
  if (SingtonData::hasInstance())
    SingtonData::getInstance().timeAd = float(eng::world().time().realtimeSinceStartup - videoStart);
  UiTools* t = nullptr;
  if (auto* o = eng::world().find("uiTools")) t = o->get<UiTools>();
  if (!t) {
    plat::logInfo("video: reward ", type, " kept for the next menu");
    // UiTools::start empties this list and passes each type to dobyReward.
    pendingRewards.push_back(type);
    return;
  }
  t->dobyReward(type);
}

void gomore::reloadVedio() {
  playing = false;
  // waiting is cleared after the new load has been asked for, so the timer in update does not
  // start another one during the one-second gap.
  delayNamed("delLoadVedio", 1, [this] {
    loadExVedioHeng();
    waiting = false;
  });
}
