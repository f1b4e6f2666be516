#pragma once
// The sound device: our own mixer (platform/synth) fed to SDL's audio thread.
// The window back end starts the background rendering after its first frame
// (effects, then the music); an effect asked for before that renders on the spot.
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
  // Starts rendering every sound on worker threads; later calls do nothing.
  void renderInBackground() { bank_->renderInBackground(); }

 private:
  MixerAudio() = default;
  static void callback(void* self, Uint8* stream, int len);
  SDL_AudioDeviceID device_ = 0;
  int channels_ = 2;
  std::unique_ptr<synth::SoundBank> bank_;
  synth::Mixer mixer_;  // touched under the device lock only
};

}  // namespace sdlfront
