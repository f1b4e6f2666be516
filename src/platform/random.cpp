#include "platform/random.h"

#include <chrono>
#include <random>

namespace plat {
namespace {
std::mt19937& gen() {
  static std::mt19937 g(20201020u);
  return g;
}
}  // namespace

void seedRandom(uint32_t seed) { gen().seed(seed); }

uint32_t entropySeed() {
  // The clock joins in where random_device is a fixed sequence.
  std::random_device rd;
  const auto t = uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  return rd() ^ uint32_t(t) ^ uint32_t(t >> 32);
}

int randomRange(int lo, int hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi - 1)(gen());
}

float randomRange(float lo, float hi) {
  if (hi <= lo) return lo;
  return lo + (hi - lo) * randomValue();
}

float randomValue() {
  // 24 random bits mapped onto [0, 1] inclusive.
  return float(gen()() >> 8) / float((1u << 24) - 1);
}

}  // namespace plat
