// The game's own sound files: every effect and piece reads cleanly and
// renders within bounds; every piece is long and loops without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/resources.h"
#include "platform/synth/sound_bank.h"

using namespace synth;

namespace {
constexpr int kRate = 22050;

SoundBank& bank() {
  static SoundBank b(plat::assetsDir() + "/audio", kRate);
  return b;
}
float peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  float p = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(s[i]));
  return p;
}
}  // namespace

TEST(GameSounds, TheFilesReadWithoutAProblem) {
  for (auto& p : bank().problems()) ADD_FAILURE() << p;
}

TEST(GameSounds, EveryEffectIsAudibleUnclippedAndEndsInSilence) {
  for (auto& [clip, layers] : bank().effects().sounds) {
    SCOPED_TRACE(clip);
    auto raw = renderSound(layers, kRate, false);
    const std::string family = bank().effects().family.at(clip);
    const double maxSeconds = family == "stinger" || family == "death-boss" ? 3.0 : 1.6;
    EXPECT_LE(raw.size(), size_t(maxSeconds * kRate)) << family;
    EXPECT_GT(raw.size(), size_t(0.03 * kRate));
    EXPECT_GT(peak(raw), 0.1f) << "audible";
    EXPECT_LE(peak(raw), 0.98f) << "below full scale as written, not only after the guard";
    EXPECT_LT(peak(raw, raw.size() - kRate / 200), 0.01f) << "ends in silence, no click";
  }
}

TEST(GameSounds, ThreePiecesLongAndWithSeamlessLoops) {
  ASSERT_EQ(bank().pieces().size(), 3u);
  for (const char* clip : {"bgmMenu", "bgm1", "bgm2", "bgmBoss"}) EXPECT_TRUE(bank().isMusic(clip)) << clip;
  for (auto& [name, score] : bank().pieces()) {
    SCOPED_TRACE(name);
    EXPECT_GE(score.seconds(), 60.0) << "at least a minute before it loops";
    int drums = 0;
    for (auto& [v, voice] : score.voices) drums += voice.drum;
    EXPECT_GE(score.voices.size() - drums, 3u) << "bass, lead and pad at least";
    EXPECT_GE(drums, 2);
    auto s = renderScore(score, kRate);
    ASSERT_NEAR(double(s.size()), score.seconds() * kRate, score.seconds() * kRate * 1e-4);
    EXPECT_LE(peak(s), 0.9f);
    // The seam from the last sample to the first must look like any other
    // step of the piece: compare it with the largest steps inside.
    std::vector<float> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::sort(steps.begin(), steps.end());
    const float typical = steps[size_t(steps.size() * 0.999)];
    const float jump = std::abs(s.front() - s.back());
    EXPECT_LE(jump, typical) << "first and last samples meet";
    const float slopeIn = s[1] - s[0], slopeOut = s.back() - s[s.size() - 2];
    EXPECT_LE(std::abs(slopeIn - slopeOut), typical) << "and so do their slopes";
    // Played twice in a row, the join in the middle is plain continuous
    // music; the loop of one pass must be that same join.
    Score twice = score;
    twice.song.insert(twice.song.end(), score.song.begin(), score.song.end());
    auto d = renderScore(twice, kRate);
    ASSERT_EQ(d.size(), 2 * s.size());
    const size_t n = s.size();
    float worst = 0;
    for (size_t k = 0; k < size_t(kRate); ++k)
      worst = std::max({worst, std::abs(s[k] - d[n + k]), std::abs(s[n - 1 - k] - d[n - 1 - k])});
    EXPECT_LT(worst, 1e-3f) << "the end runs on into the start as into a second pass";
  }
}

TEST(GameSounds, MonsterDeathsGrowWithTheMonster) {
  // Longer from the smallest to the bosses: the size is heard.
  const char* sizes[] = {"death-small", "death-medium", "death-large", "death-boss"};
  double lastLength = 0;
  for (const char* size : sizes) {
    SCOPED_TRACE(size);
    double length = 0;
    int n = 0;
    for (auto& [clip, family] : bank().effects().family) {
      if (family != size) continue;
      length += double(renderSound(bank().effects().sounds.at(clip), kRate).size()) / kRate;
      ++n;
    }
    ASSERT_GT(n, 0);
    EXPECT_GT(length / n, lastLength * 1.2);
    lastLength = length / n;
  }
}
