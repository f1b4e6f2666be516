// The daily refill and the stamps under real time zones (TZ) and under wrong
// answers of the time page: one refill per game day, whatever the zone's
// history or a stray answer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "data/CommonSet.h"
#include "data_fixture.h"
#include "platform/net_time_guard.h"

using plat::DateTime;

namespace {
// Sets TZ for the lifetime of the object; the system clock then follows it.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* old = getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    if (old_) setenv("TZ", old_->c_str(), 1); else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

DateTime at(int y, int mo, int d, int h, int mi = 0) { return DateTime::fromCivil(y, mo, d, h, mi); }

// One answer of the time page: the local time it gives, the device clock
// then, whether the day's refill is due after it, and whether the game was
// started again before it (no last good time in memory).
struct Answer {
  DateTime net, device;
  bool refills;
  bool newStart = false;
};

struct Row {
  const char* name;
  std::vector<const char*> zones;
  std::vector<Answer> answers;
};
}  // namespace

using ClockZones = FreshDataDir;

// The C library's own zone rules, at the device time an answer came with.
class ZoneClock : public plat::SystemClock {
 public:
  DateTime now;
  DateTime nowLocal() const override { return now; }
};

TEST_F(ClockZones, OneRefillPerGameDayInEveryZoneAndAfterWrongAnswers) {
  auto device = std::make_shared<ZoneClock>();
  plat::setDeviceClock(device);
  // Singapore and Apia had other offsets in 1970 than now; London kept summer
  // time all year then; New York and Berlin change clocks in March 2026; Lord
  // Howe changes by half an hour.
  const std::vector<const char*> allZones = {"UTC",          "Asia/Singapore",   "Pacific/Apia",
                                             "Europe/London", "America/New_York", "Europe/Berlin",
                                             "Asia/Kolkata",  "Australia/Lord_Howe"};
  const Row rows[] = {
      {"same day, next day",
       allZones,
       {{at(2026, 12, 27, 6, 30), at(2026, 12, 27, 6, 30), true},
        {at(2026, 12, 27, 12, 0), at(2026, 12, 27, 12, 0), false},
        {at(2026, 12, 28, 5, 59), at(2026, 12, 28, 5, 59), false},
        {at(2026, 12, 28, 6, 0), at(2026, 12, 28, 6, 0), true},
        {at(2026, 12, 28, 23, 0), at(2026, 12, 28, 23, 0), false}}},
      {"across the March clock changes",
       allZones,
       {{at(2026, 3, 7, 7, 0), at(2026, 3, 7, 7, 0), true},
        {at(2026, 3, 8, 5, 0), at(2026, 3, 8, 5, 0), false},
        {at(2026, 3, 8, 6, 0), at(2026, 3, 8, 6, 0), true},
        {at(2026, 3, 29, 6, 30), at(2026, 3, 29, 6, 30), true},
        {at(2026, 3, 29, 20, 0), at(2026, 3, 29, 20, 0), false}}},
      // The first answer of a start is checked against the device clock too.
      {"a first answer a year ahead, then the right time",
       {"UTC", "Asia/Singapore", "America/New_York"},
       {{at(2027, 12, 27, 10, 0), at(2026, 12, 27, 10, 0), false},
        {at(2026, 12, 27, 10, 5), at(2026, 12, 27, 10, 5), true, true},
        {at(2026, 12, 27, 12, 0), at(2026, 12, 27, 12, 0), false}}},
      {"a stray answer in 2199 while the device clock runs on",
       {"UTC", "Pacific/Apia"},
       {{at(2026, 12, 27, 7, 0), at(2026, 12, 27, 7, 0), true},
        {at(2199, 6, 1, 7, 0), at(2026, 12, 27, 7, 1), false},  // not believed: the last good time stays
        {at(2026, 12, 27, 9, 0), at(2026, 12, 27, 9, 0), false},
        {at(2026, 12, 28, 6, 1), at(2026, 12, 28, 6, 1), true}}},
      {"the device slept over two days: the jump is real",
       {"Europe/Berlin"},
       {{at(2026, 12, 27, 7, 0), at(2026, 12, 27, 7, 0), true},
        {at(2026, 12, 29, 8, 0), at(2026, 12, 29, 8, 0), true}}},
  };
  SingtonData& sd = SingtonData::getInstance();
  SaveData& s = sd.mysaveData;
  for (const Row& row : rows) {
    for (const char* zone : row.zones) {
      SCOPED_TRACE(std::string(row.name) + " in " + zone);
      ZoneScope tz(zone);
      s.timeDataDay = "1654332252";
      s.timeDataDayDev.clear();
      plat::NetTimeGuard guard;
      DateTime net = DateTime::minValue();
      SingtonData::netTimeSource = [&] { return net; };
      for (const Answer& a : row.answers) {
        SCOPED_TRACE("answer " + a.net.toString());
        if (a.newStart) guard = plat::NetTimeGuard{};
        std::string why;
        device->now = a.device;
        if (guard.accept(a.net, a.device, why)) net = a.net;
        s.perUpNum = 2;
        sd.upDataByDay();
        EXPECT_EQ(s.perUpNum, a.refills ? 5 : 2);
        // What is stored is the day boundary before the accepted time, exactly.
        if (net != DateTime::minValue()) {
          EXPECT_EQ(CommonSet::GetTime(s.timeDataDay), CommonSet::dayBoundary(net));
        }
      }
    }
  }
}

// A stamp is the Unix second of its moment in every zone, summer time included.
TEST_F(ClockZones, StampsAreUnixSecondsInEveryZone) {
  plat::setDeviceClock(nullptr);
  struct Case {
    const char* zone;
    DateTime local;
    int64_t unixSeconds;
  };
  const Case cases[] = {
      {"UTC", at(2022, 6, 4, 8, 44), 1654332240},
      {"Asia/Singapore", at(2022, 6, 4, 16, 44), 1654332240},
      {"America/New_York", at(2022, 6, 4, 4, 44), 1654332240},  // summer time, UTC-4
      {"America/New_York", at(2022, 1, 4, 3, 44), 1641285840},  // winter, UTC-5
      {"Pacific/Apia", at(2022, 6, 4, 21, 44), 1654332240},
      {"Europe/London", at(1970, 1, 1, 1, 0), 0},               // British Standard Time, UTC+1
      {"Asia/Singapore", at(1970, 1, 1, 7, 30), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.local.toString());
    ZoneScope tz(c.zone);
    EXPECT_EQ(CommonSet::GetTimeStamp(c.local), std::to_string(c.unixSeconds));
    EXPECT_EQ(CommonSet::GetTime(std::to_string(c.unixSeconds)), c.local);
  }
  ZoneScope tz("Asia/Singapore");
  EXPECT_EQ(CommonSet::GetTime(""), at(1970, 1, 1, 7, 30));
}
