/*
 * Supplies the current device clock and implements the system one on the C library's time
 * functions. DateTime values carry no zone, so callers must know whether one is local or
 * universal.
 */
#include "platform/clock.h"

#include <cerrno>
#include <ctime>
#include <sys/time.h>

namespace plat {
namespace {
std::shared_ptr<DeviceClock>& current() {
  static std::shared_ptr<DeviceClock> c = std::make_shared<SystemClock>();
  return c;
}
}  // namespace

DateTime SystemClock::nowLocal() const {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  time_t s = tv.tv_sec;
  tm lt{};
  localtime_r(&s, &lt);
  DateTime d = DateTime::fromCivil(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday, lt.tm_hour, lt.tm_min, lt.tm_sec);
  return d.addTicks(int64_t(tv.tv_usec) * 10);
}

int64_t SystemClock::standardOffsetSeconds() const {
  tzset();
  // timezone counts seconds west of UTC, hence the minus; tzset() has to load it first.
  return -int64_t(timezone);
}

DateTime SystemClock::utcToLocal(DateTime utc) const {
  int64_t secs = toUnixSeconds(utc);
  time_t s = time_t(secs);
  tm lt{};
  localtime_r(&s, &lt);
  return utc.addSeconds(double(lt.tm_gmtoff));
}

DateTime SystemClock::localToUtc(DateTime local) const {
  // mktime applies the zone's rules of the moment itself (tm_isdst -1: let it find out).
  const int64_t wall = toUnixSeconds(local);
  // mktime works in whole seconds, so the fraction is set aside here and added back at the end.
  const DateTime whole = fromUnixSeconds(wall);
  time_t w = time_t(wall);
  tm fields{};
  gmtime_r(&w, &fields);
  fields.tm_isdst = -1;
  errno = 0;
  time_t utc = mktime(&fields);
  // -1 is also a valid result, one second before the epoch, so errno tells failure apart.
  if (utc == time_t(-1) && errno != 0) return local.addSeconds(-double(standardOffsetSeconds()));
  return fromUnixSeconds(int64_t(utc)).addTicks(local.ticks - whole.ticks);
}

// The reference does not own the clock: fetch it anew rather than keep it across setDeviceClock().
DeviceClock& deviceClock() { return *current(); }
void setDeviceClock(std::shared_ptr<DeviceClock> clock) {
  current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace plat
