/*
 * Plays clips through an SDL audio device. SDL's audio thread calls callback, which has the mixer
 * fill the buffer, while play, stop and isPlaying reach the same mixer from other threads under
 * the device lock. The sound bank supplies samples at the rate the device was opened with.
 */
#include "sdl/tones.h"

#include "platform/log.h"
#include "platform/resources.h"

namespace sdlfront {

std::shared_ptr<MixerAudio> MixerAudio::open(const std::string& audioDir) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    plat::logInfo("no audio: ", SDL_GetError());
    return nullptr;
  }
  std::shared_ptr<MixerAudio> a(new MixerAudio());
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &MixerAudio::callback;
  want.userdata = a.get();
  // Rate and channel count may differ from the request, but the sample format may not, so callback
  // can rely on 16-bit samples.
  a->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (a->device_ == 0) {
    plat::logInfo("no audio device: ", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device opens paused. The channel count and bank must be in place before it is unpaused,
  // because callback divides by channels_.
  a->channels_ = have.channels;
  a->bank_ = std::make_unique<synth::SoundBank>(audioDir.empty() ? plat::assetsDir() + "/audio" : audioDir, have.freq);
  SDL_PauseAudioDevice(a->device_, 0);
  return a;
}

MixerAudio::~MixerAudio() {
  SDL_CloseAudioDevice(device_);  // waits for the callback to finish
  bank_.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::callback(void* self, Uint8* stream, int len) {
  auto* a = static_cast<MixerAudio*>(self);
  // `len` is in bytes: 4096 bytes of 16-bit stereo are 4096 / 2 / 2 = 1024 frames.
  const int frames = len / int(sizeof(int16_t)) / a->channels_;
  a->mixer_.mix(reinterpret_cast<int16_t*>(stream), frames, a->channels_);
}

int MixerAudio::play(const std::string& clip, bool loop, float volume) {
  if (clip.empty()) return 0;
  // Fetching may take long, and holding the lock meanwhile would block callback and cause gaps.
  // Only the hand-over to the mixer is locked.
  auto pcm = bank_->get(clip);  // rendered outside the lock: the device keeps playing
  const auto bus = bank_->isMusic(clip) ? synth::Bus::Music : synth::Bus::Effects;
  SDL_LockAudioDevice(device_);
  int v = mixer_.play(std::move(pcm), clip, loop, volume, bus);
  SDL_UnlockAudioDevice(device_);
  return v;
}

void MixerAudio::stop(int voice) {
  SDL_LockAudioDevice(device_);
  mixer_.stop(voice);
  SDL_UnlockAudioDevice(device_);
}

bool MixerAudio::isPlaying(int voice) const {
  // Even a read needs the lock, since callback may be using the mixer at the same moment.
  SDL_LockAudioDevice(device_);
  bool on = mixer_.isPlaying(voice);
  SDL_UnlockAudioDevice(device_);
  return on;
}

}  // namespace sdlfront
