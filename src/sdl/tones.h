#pragma once
// The sound device: our own mixer (platform/synth) fed to SDL's audio thread.
// Effects are rendered on first use; the music starts rendering in the
// background when the device opens, so start-up does not wait for it.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio.h"
#include "platform/synth/mixer.h"
#include "platform/synth/sound_bank.h"

namespace sdlfront {

class MixerAudio : public eng::AudioBackend {
 public:
  // Null when there is no audio device; the game then stays silent.
  // `audioDir` holds the sound files (default: <assets>/audio).
  static std::shared_ptr<MixerAudio> open(const std::string& audioDir = "");
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  int play(const std::string& clip, bool loop, float volume) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;

  synth::SoundBank& bank() { return *bank_; }

 private:
  MixerAudio() = default;
  static void callback(void* self, Uint8* stream, int len);
  SDL_AudioDeviceID device_ = 0;
  int channels_ = 2;
  std::unique_ptr<synth::SoundBank> bank_;
  synth::Mixer mixer_;  // touched under the device lock only
};

}  // namespace sdlfront
