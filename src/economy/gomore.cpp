#include "economy/gomore.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/clock.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/network.h"
#include "engine/object.h"
#include "platform/settings.h"
#include "engine/world.h"

eng::Ref<gomore> gomore::Instance;
std::function<std::unique_ptr<plat::HttpClient>()> gomore::makeClient;

gomore::gomore() { timeUL = plat::settings().timePageUrl; }
gomore::~gomore() = default;

void gomore::awake() {
  if (Instance && Instance.get() != this) {
    obj().destroy();  // the first one keeps its clock and video state
    setEnabled(false);
    return;
  }
  Instance = ref<gomore>();
  obj().keepAcrossLoads();
  http_ = makeClient ? makeClient() : std::make_unique<plat::CurlHttpClient>();
}

void gomore::start() {
  if (Instance.get() != this) return;
  initSdk();
  getServerTime();
}

void gomore::update() {
  if (Instance.get() != this) return;
  // slot: the rewarded-video loader check (every 5 s) comes with the economy screens.
  timer += eng::world().deltaTime();
  if (timer > 5) timer = 0;
  upNetState();
  upNetTime();
  // Answers arrive even while paused; only new requests wait for game time.
  if (http_) http_->deliver();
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
  if (!http_ || http_->busy()) return;  // one request at a time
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
    if (!g->timeGuard.accept(t, plat::deviceClock().nowLocal(), why)) {
      plat::logWarn("time page: ", why, "; keeping the last time");
      return;
    }
    g->netTime = t;
  });
}

namespace {
std::string upper(std::string s) {
  for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
std::string removeAll(std::string s, const std::string& what) {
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
  int off = (zh * 3600 + zm * 60) * (sign == '-' ? -1 : 1);
  utc = t.addSeconds(-off);
  return true;
}
}  // namespace

bool gomore::plausibleNetTime(plat::DateTime t) {
  return t >= plat::DateTime::fromCivil(2020, 1, 1) && t < plat::DateTime::fromCivil(2201, 1, 1);
}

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

void gomore::initSdk() { isInitSdk = true; }
