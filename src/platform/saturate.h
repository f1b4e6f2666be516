#pragma once
// Whole-number arithmetic on table and save numbers: computed wide, clamped to
// int, so a huge cell or level gives the largest value instead of a wrapped one.
#include <climits>
#include <cmath>
#include <cstdint>

namespace plat {

constexpr int satInt(int64_t v) {
  return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
}
constexpr int satAdd(int a, int b) { return satInt(int64_t(a) + b); }
constexpr int satSub(int a, int b) { return satInt(int64_t(a) - b); }
constexpr int satMul(int a, int b) { return satInt(int64_t(a) * b); }

// A float or double to int: NaN gives 0, out-of-range values the nearest end.
// Truncates toward zero like a cast.
inline int satIntFrom(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return INT_MAX;
  if (v <= -2147483648.0) return INT_MIN;
  return int(v);
}

// 64-bit helpers for tick arithmetic.
inline int64_t satAdd64(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
  return r;
}
inline int64_t satMul64(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
  return r;
}
// A double to int64: NaN gives 0, out-of-range the nearest end.
inline int64_t satInt64From(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775807.0) return INT64_MAX;
  if (v <= -9223372036854775808.0) return INT64_MIN;
  return int64_t(v);
}

}  // namespace plat
