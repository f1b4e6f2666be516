// The sound device: our mixer on SDL's audio thread, and silence rather than
// failure without a device.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "sdl/tones.h"

using namespace sdlfront;

TEST(Sound, PlaysEffectsAndMusicOnADeviceAndStops) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto a = MixerAudio::open();
  ASSERT_TRUE(a) << SDL_GetError();
  EXPECT_TRUE(a->bank().isMusic("bgm1"));
  EXPECT_FALSE(a->bank().isMusic("effect_2"));
  int once = a->play("effect_2", false, 1);
  int loop = a->play("bgm1", true, 0.5f);
  EXPECT_GT(once, 0);
  EXPECT_GT(loop, once);
  EXPECT_TRUE(a->isPlaying(loop)) << "music still rendering waits at its start, and counts as playing";
  a->stop(loop);
  EXPECT_FALSE(a->isPlaying(loop));
  EXPECT_FALSE(a->isPlaying(0));
  EXPECT_EQ(a->play("", false, 1), 0) << "an unassigned clip is silence";
  a->stop(12345);  // unknown voices are ignored
}

TEST(Sound, NoDeviceMeansSilence) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_EQ(MixerAudio::open(), nullptr);
}
