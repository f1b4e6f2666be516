#pragma once
// The device clock behind an interface, so tests can set any date and zone.
#include <cstdint>
#include <memory>

#include "platform/datetime.h"

namespace plat {

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual DateTime nowLocal() const = 0;
  // The zone's standard offset from UTC in seconds (daylight saving not included).
  virtual int64_t standardOffsetSeconds() const = 0;
  // A universal time turned into local time with the zone's rules for that date.
  virtual DateTime utcToLocal(DateTime utc) const = 0;
  // A local time turned into universal time with the offset in force at that
  // moment (the inverse of utcToLocal; in a repeated hour, either reading).
  virtual DateTime localToUtc(DateTime local) const = 0;
};

// The machine's own clock and zone (TZ).
class SystemClock : public DeviceClock {
 public:
  DateTime nowLocal() const override;
  int64_t standardOffsetSeconds() const override;
  DateTime utcToLocal(DateTime utc) const override;
  DateTime localToUtc(DateTime local) const override;
};

// A clock for tests: a settable local time and a fixed zone offset, with an
// optional daylight-saving hour between two UTC moments.
class FakeClock : public DeviceClock {
 public:
  DateTime now;
  int64_t offsetSeconds = 8 * 3600;
  DateTime dstFromUtc{}, dstToUtc{};  // empty range: no daylight saving
  DateTime nowLocal() const override { return now; }
  int64_t standardOffsetSeconds() const override { return offsetSeconds; }
  DateTime utcToLocal(DateTime utc) const override {
    int64_t off = offsetSeconds + ((utc >= dstFromUtc && utc < dstToUtc) ? 3600 : 0);
    return utc.addSeconds(double(off));
  }
  DateTime localToUtc(DateTime local) const override {
    DateTime utc = local.addSeconds(-double(offsetSeconds));
    if (utc.addSeconds(-3600) >= dstFromUtc && utc.addSeconds(-3600) < dstToUtc) utc = utc.addSeconds(-3600);
    return utc;
  }
};

DeviceClock& deviceClock();
// Replaces the device clock (tests); nullptr restores the system clock.
void setDeviceClock(std::shared_ptr<DeviceClock> clock);

}  // namespace plat
