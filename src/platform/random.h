#pragma once
// The one shared, seedable random generator of the game.
#include <cstdint>

namespace plat {

void seedRandom(uint32_t seed);
// A seed from the system's entropy and the clock, for runs without a fixed
// seed: every launch rolls its own strips, goods and wishes.
uint32_t entropySeed();
// Integer in [minInclusive, maxExclusive); returns min when the range is empty.
int randomRange(int minInclusive, int maxExclusive);
// Float in [minInclusive, maxInclusive].
float randomRange(float minInclusive, float maxInclusive);
// Float in [0, 1].
float randomValue();

}  // namespace plat
