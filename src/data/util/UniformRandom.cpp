#include "data/util/UniformRandom.h"

#include <cmath>
#include <cstdlib>

#include "platform/log.h"

namespace {
constexpr int32_t kA = 16807, kQ = 127773, kR = 2836;  // kQ = m / a, kR = m % a
constexpr int32_t kDiv = 1 + (UniformRandom::kModulus - 1) / UniformRandom::kTable;
constexpr float kMaxFraction = 0.99999988f;  // just below 1 in a float
}  // namespace

void UniformRandom::SetSeed(int32_t iSeed) {
  // -|INT32_MIN| does not exist; it is already negative.
  idum_ = iSeed < 0 ? iSeed : -iSeed;
  iy_ = 0;
}

void UniformRandom::step() {
  // Schrage: a * idum mod m without overflowing 32 bits.
  const int32_t k = idum_ / kQ;
  idum_ = kA * (idum_ - k * kQ) - kR * k;
  if (idum_ < 0) idum_ += kModulus;
}

int32_t UniformRandom::GenerateRandomNumber() {
  if (idum_ <= 0 || iy_ == 0) {
    // Warm up: 8 steps thrown away, then 32 that fill the table.
    if (idum_ == INT32_MIN || -idum_ < 1) idum_ = 1;
    else idum_ = -idum_;
    for (int j = kTable + 7; j >= 0; --j) {
      step();
      if (j < kTable) iv_[j] = idum_;
    }
    iy_ = iv_[0];
  }
  step();
  int j = iy_ / kDiv;
  if (j < 0 || j >= kTable) {
    plat::logWarn("UniformRandom: table index ", j, " outside 0-", kTable - 1, "; wrapped");
    j = int(uint32_t(j) % uint32_t(kTable));
  }
  iy_ = iv_[j];
  iv_[j] = idum_;
  return iy_;
}

float UniformRandom::fraction() {
  float f = float(GenerateRandomNumber()) * (1.0f / 2147483648.0f);  // n x 2^-31
  return f > kMaxFraction ? kMaxFraction : f;
}

float UniformRandom::RandomFloat(float flLow, float flHigh) { return flLow + (flHigh - flLow) * fraction(); }

float UniformRandom::RandomFloatExp(float flMinVal, float flMaxVal, float flExponent) {
  float f = fraction();
  if (flExponent != 1.0f) f = std::pow(f, flExponent);
  return flMinVal + (flMaxVal - flMinVal) * f;
}

int32_t UniformRandom::RandomInt(int32_t iLow, int32_t iHigh) {
  if (iHigh <= iLow) return iLow;
  const int64_t size = int64_t(iHigh) - int64_t(iLow) + 1;
  // Draws reach 2^31 - 2 at most: a wider range cannot be covered evenly.
  if (size > int64_t(kModulus) - 1) return iLow;
  const int64_t limit = (int64_t(1) << 31) - ((int64_t(1) << 31) % size);  // largest multiple of size in 2^31
  int64_t n;
  do n = GenerateRandomNumber();
  while (n >= limit);
  return int32_t(int64_t(iLow) + n % size);
}
