// Every sound id the audio manager accepts has a designed sound in the
// game's effect table (not the fallback blip), and the music clips of the
// battle scene are pieces of music.
#include <gtest/gtest.h>

#include "battle/effects/AudioManager.h"
#include "platform/resources.h"
#include "platform/synth/sound_bank.h"

TEST(SoundIds, EveryIdTheManagerPlaysHasADesignedSound) {
  synth::SoundBank bank(plat::assetsDir() + "/audio", 22050);
  const auto& table = bank.effects();
  AudioManager am;
  struct Range {
    const char* what;
    std::string (AudioManager::*clip)(int) const;
    int lo, hi;  // ids tried, silent ones included
    int playing;  // how many of them play
  };
  const Range ranges[] = {
      {"playEffct", &AudioManager::effectClip, -2, 80, 69},  // 1-46 and 51-73
      {"playEff2", &AudioManager::eff2Clip, -2, 45, 35},     // 1-35
  };
  for (auto& r : ranges) {
    int playing = 0;
    for (int id = r.lo; id <= r.hi; ++id) {
      const std::string clip = (am.*r.clip)(id);
      if (clip.empty()) continue;
      ++playing;
      SCOPED_TRACE(std::string(r.what) + "(" + std::to_string(id) + ") = " + clip);
      EXPECT_TRUE(table.sounds.count(clip)) << "no row in sfx.csv";
      EXPECT_TRUE(table.family.count(clip)) << "only the fallback";
      EXPECT_FALSE(bank.isMusic(clip));
    }
    EXPECT_EQ(playing, r.playing) << r.what;
  }
  for (const char* clip : {"bgm1", "bgm2", "bgmBoss", "bgmMenu"}) EXPECT_TRUE(bank.isMusic(clip)) << clip;
}
