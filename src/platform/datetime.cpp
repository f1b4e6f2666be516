/*
 * Implements calendar arithmetic on a single tick count that starts at 0001-01-01. Civil dates go
 * through a day number relative to 1970-01-01, and the two conversion helpers are inverses for
 * valid dates. Sums and products saturate and results are clamped between year 1 and the end of
 * year 9999, so extreme input ends at a limit instead of wrapping. parseHttpDate() builds on the
 * same conversion to reject days that do not exist.
 */
#include "platform/datetime.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/saturate.h"

namespace plat {
namespace {
// Days from 1970-01-01 for a civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day falls at its end.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 Gregorian years always have 146097 days. For 1970-01-01 the era is 4, yoe 369, doy 306 and
  // doe 135080, and the sum comes to 0.
  return era * 146097 + int64_t(doe) - 719468;
}
void civilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = int64_t(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // mp is the month counted from March as 0, so 10 and 11 are January and February, and the year
  // is raised again for them below.
  const unsigned mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(yy + (m <= 2));
}
constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;
// Despite the name this holds days, so its users multiply by kTicksPerDay.
const int64_t kUnixEpochTicks = daysFromCivil(1970, 1, 1) - daysFromCivil(1, 1, 1);  // in days

// Rounds down where plain division rounds towards zero: floorDiv(-1, 10) is -1, not 0.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

namespace {
int64_t clampTicks(int64_t t) { return t < 0 ? 0 : t > DateTime::maxValue().ticks ? DateTime::maxValue().ticks : t; }
}  // namespace

DateTime DateTime::maxValue() {
  // The last tick before year 10000 begins.
  static const int64_t last = (daysFromCivil(10000, 1, 1) - daysFromCivil(1, 1, 1)) * kTicksPerDay - 1;
  return DateTime{last};
}

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1) return minValue();
  if (year > 9999) return maxValue();
  month = month < 1 ? 1 : month > 12 ? 12 : month;
  // The day is not checked against the month, so 31 February runs on into March; parseHttpDate()
  // relies on that. Hours, minutes and seconds are not limited either and carry into other days.
  day = day < 1 ? 1 : day > 31 ? 31 : day;
  const int64_t days = daysFromCivil(year, unsigned(month), unsigned(day)) - daysFromCivil(1, 1, 1);
  const int64_t secs = int64_t(hour) * 3600 + int64_t(minute) * 60 + second;  // |secs| < 2^44
  return DateTime{clampTicks(satAdd64(days * kTicksPerDay, satMul64(secs, kTicksPerSecond)))};
}

// The product is a double and can lose single ticks for long spans; addTicks() is exact.
DateTime DateTime::addSeconds(double s) const { return addTicks(satInt64From(s * double(kTicksPerSecond))); }
DateTime DateTime::addTicks(int64_t t) const { return DateTime{clampTicks(satAdd64(ticks, t))}; }

TimeSpan operator-(DateTime a, DateTime b) {
  int64_t d;
  // On overflow the sign comes from comparing the operands, as the wrapped difference cannot be
  // trusted.
  if (__builtin_sub_overflow(a.ticks, b.ticks, &d)) d = a.ticks < b.ticks ? INT64_MIN : INT64_MAX;
  return TimeSpan{d};
}

TimeSpan TimeSpan::fromSeconds(double s) { return TimeSpan{satInt64From(s * double(kTicksPerSecond))}; }

int DateTime::year() const { int y, m, d; civilFromDays(floorDiv(ticks, kTicksPerDay) + daysFromCivil(1, 1, 1), y, m, d); return y; }
int DateTime::month() const { int y, m, d; civilFromDays(floorDiv(ticks, kTicksPerDay) + daysFromCivil(1, 1, 1), y, m, d); return m; }
int DateTime::day() const { int y, m, d; civilFromDays(floorDiv(ticks, kTicksPerDay) + daysFromCivil(1, 1, 1), y, m, d); return d; }
int DateTime::hour() const { return int((ticks - floorDiv(ticks, kTicksPerDay) * kTicksPerDay) / (kTicksPerSecond * 3600)); }
int DateTime::minute() const { return int((ticks / (kTicksPerSecond * 60)) % 60); }
int DateTime::second() const { return int((ticks / kTicksPerSecond) % 60); }
int DateTime::dayOfWeek() const {
  // 0001-01-01 was a Monday.
  int64_t days = floorDiv(ticks, kTicksPerDay);
  // Day 0 gives 1 for Monday, so Sunday is 0.
  return int(((days + 1) % 7 + 7) % 7);
}
DateTime DateTime::date() const { return DateTime{floorDiv(ticks, kTicksPerDay) * kTicksPerDay}; }

std::string DateTime::toString() const {
  char buf[40];
  snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year(), month(), day(), hour(), minute(), second());
  return buf;
}

DateTime fromUnixSeconds(int64_t s) {
  return DateTime{clampTicks(satAdd64(kUnixEpochTicks * kTicksPerDay, satMul64(s, kTicksPerSecond)))};
}
// Rounding down keeps the dropped fraction from being negative: half a second before 1970 gives
// -1, and localToUtc() adds the other half back.
int64_t toUnixSeconds(DateTime dt) { return floorDiv((dt - DateTime{kUnixEpochTicks * kTicksPerDay}).ticks, kTicksPerSecond); }

bool parseHttpDate(const std::string& text, DateTime& out) {
  static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  // Each buffer is one longer than its field width below, for the terminating zero.
  char wd[4] = {}, mon[4] = {}, zone[8] = {};
  int d = 0, y = 0, hh = 0, mm = 0, ss = 0, n = 0;
  // Field widths keep every number within int (sscanf's %d has no overflow check).
  if (sscanf(text.c_str(), " %3[A-Za-z], %2d %3[A-Za-z] %4d %2d:%2d:%2d %7[A-Za-z]%n", wd, &d, mon, &y, &hh, &mm, &ss,
             zone, &n) != 8)
    return false;
  // n is where the zone name ended, so anything but white space after it rejects the text.
  for (size_t i = n; i < text.size(); ++i)
    if (!isspace(static_cast<unsigned char>(text[i]))) return false;
  if (strcmp(zone, "GMT") != 0 && strcmp(zone, "UTC") != 0) return false;
  bool dayOk = false;
  for (auto* k : kDays) dayOk |= strcmp(k, wd) == 0;
  int month = 0;
  for (int i = 0; i < 12; ++i)
    if (strcmp(kMonths[i], mon) == 0) month = i + 1;
  if (!dayOk || month == 0 || d < 1 || d > 31 || y < 1 || y > 9999 || hh > 23 || mm > 59 || ss > 60 || hh < 0 ||
      mm < 0 || ss < 0)
    return false;
  // A leap second, 60, is accepted and stored as 59.
  DateTime dt = DateTime::fromCivil(y, month, d, hh, mm, ss > 59 ? 59 : ss);
  if (dt.day() != d) return false;  // 31 Feb and the like
  // out is written only on success, so a caller's value survives a failed parse.
  out = dt;
  return true;
}

}  // namespace plat
