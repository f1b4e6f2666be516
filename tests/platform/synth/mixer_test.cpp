// The mixer: music under effects, a crowd of effects limited instead of
// clipped, music that is still rendering waits at its start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/synth/mixer.h"

using namespace synth;

namespace {
// Makes a sine of about 126 samples per cycle (2π / 0.05) with the given peak. The level has to
// fit in 16 bits, and ready = false stands for music whose rendering has not finished.
std::shared_ptr<Pcm> tone(size_t n, int16_t level, bool ready = true) {
  auto p = std::make_shared<Pcm>();
  p->samples.resize(n);
  for (size_t i = 0; i < n; ++i) p->samples[i] = int16_t(level * std::sin(0.05 * double(i)));
  p->ready = ready;
  return p;
}
// Measuring also moves the mixer on by that many frames, so a second call hears the next stretch
// of sound.
float peakOf(Mixer& m, int frames) {
  std::vector<float> out(static_cast<size_t>(frames));
  m.mixFloat(out.data(), frames);
  float p = 0;
  for (float v : out) p = std::max(p, std::abs(v));
  return p;
}
}  // namespace

TEST(Mixer, ACrowdOfLoudEffectsStaysBelowFullScale) {
  Mixer m;
  for (int i = 0; i < 60; ++i) m.play(tone(20000, 30000), "hit" + std::to_string(i % 30), false, 1, Bus::Effects);
  m.play(tone(20000, 30000), "music", true, 1, Bus::Music);
  // Two channels of 4096 frames, interleaved in one buffer.
  std::vector<int16_t> out(2 * 4096);
  for (int block = 0; block < 4; ++block) {
    m.mix(out.data(), 4096, 2);
    // The ceiling works out at about 29818, although a single tone here already peaks near 30000
    // before the others are added.
    for (int16_t v : out) ASSERT_LT(std::abs(int(v)), 32767 * 0.91) << "limited to the ceiling, never clipped";
    EXPECT_LE(m.voiceCount(), Mixer::kMaxEffectVoices + 1) << "the oldest effects made room";
  }
}

TEST(Mixer, MusicSitsUnderEffects) {
  // Both mixers play the same tone at the same volume, so only the bus can cause the difference in
  // level.
  Mixer fx, music;
  fx.play(tone(4000, 8000), "a", false, 1, Bus::Effects);
  music.play(tone(4000, 8000), "a", false, 1, Bus::Music);
  EXPECT_LT(peakOf(music, 2000) * 1.5f, peakOf(fx, 2000));
}

TEST(Mixer, RepeatsWithinAFewMillisecondsMergeAndVoicesEnd) {
  Mixer m;
  auto p = tone(1000, 8000);
  int a = m.play(p, "arrow", false, 0.5f, Bus::Effects);
  // No audio was mixed since the first call, so the repeat falls within the merge window and
  // returns the same voice. Another name starts a voice of its own, even with the same samples.
  EXPECT_EQ(m.play(p, "arrow", false, 0.5f, Bus::Effects), a) << "ten arrows in one frame are one voice";
  EXPECT_NE(m.play(p, "other", false, 0.5f, Bus::Effects), a);
  EXPECT_TRUE(m.isPlaying(a));
  std::vector<int16_t> out(2 * 2048);
  // The 2048 frames outlast the 1000 samples, which ends the one-shot; the looping voice below
  // must survive the same length.
  m.mix(out.data(), 2048, 2);
  EXPECT_FALSE(m.isPlaying(a)) << "a one-shot ends with its samples";
  EXPECT_NE(m.play(p, "arrow", false, 0.5f, Bus::Effects), a) << "later it plays anew";
  int loop = m.play(p, "loop", true, 1, Bus::Music);
  m.mix(out.data(), 2048, 2);
  EXPECT_TRUE(m.isPlaying(loop));
  m.stop(loop);
  EXPECT_FALSE(m.isPlaying(loop));
}

TEST(Mixer, MusicStillRenderingWaitsAtItsStart) {
  Mixer m;
  auto p = tone(3000, 8000, false);
  int v = m.play(p, "bgm", true, 1, Bus::Music);
  // The output is exactly zero and the position must not advance, or the comparison with the
  // reference below would fail.
  EXPECT_EQ(peakOf(m, 1000), 0.0f);
  EXPECT_TRUE(m.isPlaying(v));
  p->ready = true;
  std::vector<float> out(1000);
  m.mixFloat(out.data(), 1000);
  // The reference plays an identical tone that was ready from the start, so equal output means
  // that waiting cost no samples.
  Mixer ref;
  ref.play(tone(3000, 8000), "bgm", true, 1, Bus::Music);
  std::vector<float> expect(1000);
  ref.mixFloat(expect.data(), 1000);
  EXPECT_EQ(out, expect) << "it starts from its first sample once ready";
}

TEST(Mixer, StopsAndStartsFadeInsteadOfClicking) {
  Mixer m;
  auto p = std::make_shared<Pcm>();
  p->samples.assign(10000, 20000);  // a held level: any cut would be a step
  p->ready = true;
  int v = m.play(p, "held", true, 1, Bus::Effects);
  std::vector<float> before(1000), after(1000);
  m.mixFloat(before.data(), 1000);
  // Stopping only begins the fade: the voice no longer counts as playing, but it needs further
  // mixing to sound out and be released.
  m.stop(v);
  EXPECT_FALSE(m.isPlaying(v)) << "stopped at once for its owner";
  m.mixFloat(after.data(), 1000);
  EXPECT_NEAR(after[0], before.back(), before.back() * 0.01f) << "no step down";
  EXPECT_EQ(after[Mixer::kFade], 0.0f) << "silent after the fade";
  EXPECT_EQ(m.voiceCount(), 0);
  Mixer music;
  music.play(p, "bgm", true, 1, Bus::Music);
  std::vector<float> start(1000);
  music.mixFloat(start.data(), 1000);
  // The level at index kFade, where the rise is complete, serves as the measure for the first
  // sample.
  EXPECT_LT(start[0], start[Mixer::kFade] * 0.01f) << "music rises from silence";
}
