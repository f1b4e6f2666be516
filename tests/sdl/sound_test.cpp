// Generated sounds: one per clip name, quiet loops for music, and silence
// rather than failure without a device.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "sdl/tones.h"

using namespace sdlfront;

namespace {
int peak(const std::vector<int16_t>& s) {
  int p = 0;
  for (int16_t v : s) p = std::max(p, std::abs(int(v)));
  return p;
}
}  // namespace

TEST(Sound, EveryClipNameHasItsOwnShortTone) {
  const int rate = 44100;
  std::set<std::vector<int16_t>> seen;
  for (const char* name : {"hit", "die", "button", "coin", "skill1", "skill2", "win", "lose"}) {
    SCOPED_TRACE(name);
    auto s = synthesize(name, rate);
    EXPECT_EQ(s, synthesize(name, rate)) << "the same name always sounds the same";
    EXPECT_GT(s.size(), size_t(rate / 20));
    EXPECT_LT(s.size(), size_t(rate / 2)) << "effects are short";
    EXPECT_GT(peak(s), 8000) << "and audible";
    EXPECT_TRUE(seen.insert(s).second) << "two names share a sound";
  }
}

TEST(Sound, MusicIsAQuietLongerLoop) {
  struct Case { const char* name; bool music; };
  const Case cases[] = {{"bgm_battle", true}, {"BGM2", true}, {"music_menu", true}, {"hit", false}, {"debgm", false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isMusicClip(c.name), c.music);
    if (!c.music) continue;
    auto s = synthesize(c.name, 22050);
    EXPECT_GE(s.size(), size_t(22050 * 3));
    EXPECT_LT(peak(s), 12000);
    EXPECT_LT(std::abs(int(s.back())), 300) << "a loop that ends near zero does not click";
  }
}

TEST(Sound, PlaysOnADeviceAndStops) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto a = MixerAudio::open();
  ASSERT_TRUE(a) << SDL_GetError();
  int once = a->play("hit", false, 1);
  int loop = a->play("bgm_battle", true, 0.5f);
  EXPECT_GT(once, 0);
  EXPECT_GT(loop, once);
  EXPECT_TRUE(a->isPlaying(loop));
  a->stop(loop);
  EXPECT_FALSE(a->isPlaying(loop));
  EXPECT_FALSE(a->isPlaying(0));
  a->stop(12345);  // unknown voices are ignored
}

TEST(Sound, NoDeviceMeansSilence) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_EQ(MixerAudio::open(), nullptr);
}
