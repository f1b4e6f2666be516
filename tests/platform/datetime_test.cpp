/*
 * Checks calendar dates against their parts, their text and Unix seconds, and then the reading of
 * HTTP dates. The table of civil dates goes through each conversion in both directions, so an
 * error in either one shows up. The parser tests cover accepted and refused text, including what
 * happens to the output when parsing fails.
 */
#include <gtest/gtest.h>

#include "platform/datetime.h"

namespace {
using plat::DateTime;

TEST(DateTime, CivilRoundTrips) {
  // The last number, dow, counts from Sunday as 0: 1 January 1970, a Thursday, is 4.
  struct Case { int y, mo, d, h, mi, s, dow; };
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 1},          // the minimum value, a Monday
      {1970, 1, 1, 0, 0, 0, 4},
      {2000, 2, 29, 23, 59, 59, 2},   // leap day of a century leap year
      {1900, 3, 1, 12, 0, 0, 4},      // 1900 had no 29 February
      {2024, 12, 31, 8, 30, 5, 2},
      {9999, 12, 31, 23, 59, 59, 5},
  };
  for (const auto& c : cases) {
    DateTime t = DateTime::fromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s);
    SCOPED_TRACE(t.toString());
    EXPECT_EQ(t.year(), c.y);
    EXPECT_EQ(t.month(), c.mo);
    EXPECT_EQ(t.day(), c.d);
    EXPECT_EQ(t.hour(), c.h);
    EXPECT_EQ(t.minute(), c.mi);
    EXPECT_EQ(t.second(), c.s);
    EXPECT_EQ(t.dayOfWeek(), c.dow);
    // Taking the date drops the time of day, so the result equals the same day built at midnight.
    EXPECT_EQ(t.date(), DateTime::fromCivil(c.y, c.mo, c.d));
    // Rows before 1970 give negative seconds, so this also covers rounding and sign below zero.
    EXPECT_EQ(plat::fromUnixSeconds(plat::toUnixSeconds(t)), t);
  }
  EXPECT_EQ(DateTime::minValue().toString(), "0001-01-01 00:00:00");
  EXPECT_EQ(plat::toUnixSeconds(DateTime::fromCivil(2022, 6, 4, 8, 44, 12)), 1654332252);
}

TEST(DateTime, ParsesHttpDates) {
  DateTime t;
  ASSERT_TRUE(plat::parseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT", t));
  EXPECT_EQ(t, DateTime::fromCivil(1994, 11, 6, 8, 49, 37));
  // Spaces after the zone are accepted, while other trailing text is refused in the next test.
  ASSERT_TRUE(plat::parseHttpDate("Tue, 29 Feb 2028 23:00:01 GMT  ", t));
  EXPECT_EQ(t, DateTime::fromCivil(2028, 2, 29, 23, 0, 1));
}

TEST(DateTime, RefusesMalformedHttpDates) {
  const char* bad[] = {
      "",
      "garbage",
      "Sun, 06 Nov 1994 08:49:37",        // no zone
      "Sun, 06 Nov 1994 08:49:37 PST",    // not universal time
      "Sun, 06 Foo 1994 08:49:37 GMT",    // no such month
      "Xyz, 06 Nov 1994 08:49:37 GMT",    // no such day name
      "Sun, 31 Feb 2026 08:49:37 GMT",    // no such day
      "Sun, 06 Nov 1994 24:00:00 GMT",
      "Sun, 06 Nov 1994 08:49:37 GMT x",  // trailing text
      "Sunday, 06-Nov-94 08:49:37 GMT",   // RFC 850 form
  };
  for (const char* text : bad) {
    // A recognisable date is put in first, to show that a failed parse leaves the caller's value
    // unchanged.
    DateTime t = DateTime::fromCivil(2000, 1, 1);
    EXPECT_FALSE(plat::parseHttpDate(text, t)) << text;
    EXPECT_EQ(t, DateTime::fromCivil(2000, 1, 1)) << text;
  }
}

}  // namespace
