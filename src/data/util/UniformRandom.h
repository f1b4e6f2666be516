#pragma once
// UniformRandom: a seeded stream of uniform numbers, the minimal-standard
// generator (16807 mod 2^31 - 1, Schrage's factors) behind a 32-entry
// Bays-Durham shuffle. The game draws from the shared generator instead; this
// one is carried unused.
#include <cstdint>

class UniformRandom {
 public:
  static constexpr int32_t kModulus = 2147483647;  // 2^31 - 1
  static constexpr int kTable = 32;

  UniformRandom() { SetSeed(0); }
  // Stores -|iSeed| as the state; the next draw warms the table up.
  void SetSeed(int32_t iSeed);
  // The next integer from 1 to 2^31 - 2.
  int32_t GenerateRandomNumber();
  float RandomFloat(float flLow = 0.0f, float flHigh = 1.0f);
  float RandomFloatExp(float flMinVal = 0.0f, float flMaxVal = 1.0f, float flExponent = 1.0f);
  // Uniform in [iLow, iHigh] without modulo bias; iLow when iHigh <= iLow.
  int32_t RandomInt(int32_t iLow, int32_t iHigh);

  // The underlying generator's last value (the minimal-standard sequence).
  int32_t state() const { return idum_; }

 private:
  void step();  // one minimal-standard step of idum_
  float fraction();

  int32_t idum_ = 0;
  int32_t iy_ = 0;
  int32_t iv_[kTable] = {};
};
