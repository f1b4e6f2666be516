// The network time's answers against the device clock: sudden jumps are not
// believed, unless the device clock jumped too or the answers keep agreeing.
#include <gtest/gtest.h>

#include "platform/net_time_guard.h"

using plat::DateTime;

TEST(NetTimeGuard, JumpsAwayFromTheDeviceClockAreRefused) {
  const DateTime t0 = DateTime::fromCivil(2026, 12, 27, 10, 0);
  auto d = [&](double days) { return t0.addDays(days); };
  struct Step {
    DateTime answer, device;
    bool accepted;
  };
  struct Row {
    const char* name;
    std::vector<Step> steps;
  };
  const Row rows[] = {
      {"steady", {{d(0), d(0), true}, {d(0.01), d(0.01), true}, {d(0.5), d(0.5), true}}},
      {"a year ahead once", {{d(0), d(0), true}, {d(365), d(0.01), false}, {d(0.02), d(0.02), true}}},
      {"back a year once", {{d(0), d(0), true}, {d(-365), d(0.01), false}, {d(0.02), d(0.02), true}}},
      {"just under a day", {{d(0), d(0), true}, {d(0.99), d(0), true}}},
      {"device slept three days", {{d(0), d(0), true}, {d(3), d(3), true}}},
      {"device clock set a year wrong, page right", {{d(0), d(0), true}, {d(0.01), d(365), false}}},
      // The first answer of a start is checked against the device clock.
      {"first answer a year ahead of the device clock",
       {{d(365), d(0), false}, {d(0.01), d(0.01), true}, {d(0.02), d(0.02), true}}},
      {"first answer in 2199", {{DateTime::fromCivil(2199, 6, 1, 12, 0), d(0), false}, {d(0.01), d(0.01), true}}},
      {"first answer a little off the device clock", {{d(0.9), d(0), true}, {d(0.91), d(0.01), true}}},
      // The device clock was the wrong one: three agreeing answers win.
      {"device clock a year behind from the start",
       {{d(0), d(-365), false}, {d(0.01), d(-364.99), false}, {d(0.02), d(-364.98), true},
        {d(0.03), d(-364.97), true}}},
      {"wrong answers that disagree with each other",
       {{d(0), d(0), true}, {d(100), d(0.01), false}, {d(-50), d(0.02), false}, {d(200), d(0.03), false},
        {d(0.04), d(0.04), true}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    plat::NetTimeGuard guard;
    int i = 0;
    for (const Step& s : row.steps) {
      std::string why;
      EXPECT_EQ(guard.accept(s.answer, s.device, why), s.accepted) << "step " << i;
      if (!s.accepted) {
        EXPECT_NE(why.find("more than a day"), std::string::npos) << why;
      }
      ++i;
    }
  }
}
