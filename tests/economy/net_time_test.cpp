// The network clock keeps the newest good time: an unreadable or older
// answer never replaces it, and screens can tell whether a time arrived.
#include <gtest/gtest.h>

#include "../menu/menu_fixture.h"

using NetClock = MenuWorld;

TEST_F(NetClock, KeepsTheNewestGoodTime) {
  openMenu();
  gomore& g = *gomore::Instance;
  EXPECT_FALSE(g.hasNetTime());
  struct Answer { const char* date; int wantHour; };
  const Answer answers[] = {
      {"Tue, 10 Mar 2026 04:00:00 GMT", 12},  // UTC+8 on the test clock
      {"not a date GMT", 12},
      {"Tue, 10 Mar 2026 03:00:00 GMT", 12},  // older than the one held
      {"Tue, 10 Mar 2026 05:00:00 GMT", 13},
  };
  for (const Answer& a : answers) {
    ASSERT_NE(http, nullptr);
    for (int i = 0; i < 400 && !http->busy(); ++i) steps(1);  // the next request goes out
    ASSERT_TRUE(http->busy());
    http->respond(plat::FakeHttpClient::withDate(a.date));
    steps(1);
    ASSERT_TRUE(g.hasNetTime()) << a.date;
    EXPECT_EQ(g.netTime.hour(), a.wantHour) << a.date;
  }
}
