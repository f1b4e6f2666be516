#pragma once
// Row ids of the round tables, built from scene, round and wave numbers.
// Numbers outside the ranges the ids can hold give -1 (never an overflowing
// or a neighbour's id): scene 1..9999, round 1..99 (1..999 in roundData),
// wave 1..99.
namespace rowid {

inline constexpr int kMaxScene = 9999;
inline constexpr int kMaxRound = 99;
inline constexpr int kMaxWave = 99;

// roundCfg: scene * 100000 + round * 100 + wave.
constexpr int wave(int scene, int round, int wave) {
  if (scene < 1 || scene > kMaxScene || round < 1 || round > kMaxRound || wave < 1 || wave > kMaxWave) return -1;
  return scene * 100000 + round * 100 + wave;
}

// roundData: scene * 1000 + round.
constexpr int round(int scene, int round) {
  if (scene < 1 || scene > kMaxScene || round < 1 || round > 999) return -1;
  return scene * 1000 + round;
}

}  // namespace rowid
