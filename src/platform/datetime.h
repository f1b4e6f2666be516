#pragma once
// Date and time values with 100-nanosecond resolution, counted from
// 0001-01-01 00:00 (no time-zone kind: callers know whether a value is local).
#include <cstdint>
#include <string>

namespace plat {

constexpr int64_t kTicksPerSecond = 10'000'000;

struct TimeSpan {
  int64_t ticks = 0;
  double totalSeconds() const { return double(ticks) / kTicksPerSecond; }
  double totalHours() const { return totalSeconds() / 3600.0; }
  double totalDays() const { return totalSeconds() / 86400.0; }
  // Whole hours, remainder dropped (towards zero).
  int64_t hours() const { return ticks / (kTicksPerSecond * 3600); }
  static TimeSpan fromSeconds(double s);
};

// Arithmetic saturates at minValue() and maxValue() (the first moment of year 1
// and the last of year 9999) instead of overflowing.
struct DateTime {
  int64_t ticks = 0;  // 0 is the smallest value (the first day of year 1)

  static DateTime minValue() { return DateTime{0}; }
  static DateTime maxValue();
  // Years outside 1-9999 give minValue() or maxValue(); a month outside 1-12 or
  // a day outside 1-31 is clamped; a day past the month's end runs into the next.
  static DateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int dayOfWeek() const;  // 0 Sunday .. 6 Saturday
  DateTime date() const;  // the same day at 00:00

  DateTime addSeconds(double s) const;
  DateTime addHours(double h) const { return addSeconds(h * 3600.0); }
  DateTime addDays(double d) const { return addSeconds(d * 86400.0); }
  DateTime addTicks(int64_t t) const;

  // "yyyy-MM-dd HH:mm:ss"
  std::string toString() const;

  friend TimeSpan operator-(DateTime a, DateTime b);
  friend auto operator<=>(DateTime a, DateTime b) = default;
};

// Unix seconds <-> DateTime (both read as UTC).
DateTime fromUnixSeconds(int64_t s);
int64_t toUnixSeconds(DateTime dt);

// Parses an RFC 1123 date ("Sun, 27 Dec 2026 12:00:00 GMT"), in the invariant
// culture, as UTC. Returns false when the text is not such a date.
bool parseHttpDate(const std::string& text, DateTime& utcOut);

}  // namespace plat
