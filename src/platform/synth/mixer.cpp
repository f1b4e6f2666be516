/*
 * Keeps a list of playing voices and sums them into one mono stream under a gain that reacts to
 * peaks. play() appends a voice and hands out its id, stop() only starts a fade, and mixFloat()
 * removes a voice once it has faded or run out. mix() runs mixFloat() and converts the result to
 * 16 bits. Time is counted in mixed samples, so clock_ stands still between two mixes.
 */
#include "platform/synth/mixer.h"

#include <algorithm>
#include <cmath>

namespace synth {

int Mixer::play(std::shared_ptr<const Pcm> pcm, const std::string& key, bool loop, float volume, Bus bus) {
  if (!pcm) return 0;
  if (bus == Bus::Effects && !loop) {
    // Ten arrows landing in one frame are one arrow a little louder, not ten.
    for (auto& v : voices_)
      if (v.key == key && v.bus == bus && v.fadeOut < 0 && clock_ - v.startedAt < uint64_t(kRepeatGuard)) {
        // startedAt stays as it was, so the window runs from the first start: a repeat 1200
        // samples later gets its own voice. Two plays at 0.5 give 0.575.
        v.volume = std::min(1.0f, std::max(v.volume, volume) * 1.15f);
        return v.id;
      }
    int effects = 0;
    for (auto& v : voices_) effects += v.bus == Bus::Effects && v.fadeOut < 0;
    if (effects >= kMaxEffectVoices) {
      // The oldest effect makes room.
      auto oldest = voices_.end();
      for (auto it = voices_.begin(); it != voices_.end(); ++it)
        if (it->bus == Bus::Effects && it->fadeOut < 0 &&
            (oldest == voices_.end() || it->startedAt < oldest->startedAt))
          oldest = it;
      fadeOut(*oldest);
    }
  }
  voices_.push_back({++nextId_, key, std::move(pcm), 0, loop, std::clamp(volume, 0.0f, 1.0f), bus, clock_,
                     bus == Bus::Music ? kFade : 0, -1});
  return nextId_;
}

void Mixer::fadeOut(Voice& v) {
  // A second stop must not restart a fade under way, which would jump back to full volume.
  if (v.fadeOut < 0) v.fadeOut = kFade;
  v.id = 0;  // no longer playing as far as its owner can tell
}

void Mixer::stop(int voice) {
  if (voice <= 0) return;
  for (auto& v : voices_)
    if (v.id == voice) fadeOut(v);
}

bool Mixer::isPlaying(int voice) const {
  return voice > 0 && std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

void Mixer::mixFloat(float* mono, int frames) {
  std::fill(mono, mono + frames, 0.0f);
  for (auto& v : voices_) {
    // The samples may still be written until ready reads true, so the vector is not touched before
    // that.
    if (!v.pcm->ready.load(std::memory_order_acquire)) continue;
    const auto& s = v.pcm->samples;
    if (s.empty()) {
      // Lets the erase below drop the voice, which keeps looping ones.
      v.loop = false;
      continue;
    }
    const float g = v.volume * (v.bus == Bus::Music ? kMusicGain : kEffectGain) / 32768.0f;
    for (int i = 0; i < frames; ++i) {
      if (v.pos >= s.size()) {
        if (!v.loop) break;
        v.pos = 0;
      }
      float ramp = 1;
      if (v.fadeIn > 0) ramp = 1 - float(v.fadeIn--) / kFade;
      if (v.fadeOut >= 0) {
        if (v.fadeOut == 0) break;
        ramp *= float(v.fadeOut--) / kFade;
      }
      mono[i] += s[v.pos++] * g * ramp;
    }
  }
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [](const Voice& v) {
                                 if (v.fadeOut == 0) return true;
                                 // Mixing skips a voice that is not ready, so its fade would never
                                 // count down; it is dropped at once.
                                 if (v.fadeOut > 0 && !v.pcm->ready.load(std::memory_order_acquire)) return true;
                                 return !v.loop && v.pcm->ready.load(std::memory_order_acquire) &&
                                        v.pos >= v.pcm->samples.size();
                               }),
                voices_.end());
  // Peak limiter: the gain drops at once to hold a peak at the ceiling and
  // recovers over about 0.15 s, so loud moments duck smoothly.
  const float recover = 1.0f / (0.15f * 44100.0f);
  for (int i = 0; i < frames; ++i) {
    float a = std::abs(mono[i]);
    gain_ += (1.0f - gain_) * recover;
    // A sample of 1.8 sets the gain to 0.5 and leaves at 0.9.
    if (a * gain_ > kCeiling) gain_ = kCeiling / a;
    mono[i] *= gain_;
  }
  clock_ += uint64_t(frames);
}

void Mixer::mix(int16_t* out, int frames, int channels) {
  scratch_.resize(size_t(frames));
  mixFloat(scratch_.data(), frames);
  for (int i = 0; i < frames; ++i) {
    int16_t v = int16_t(std::lrint(std::clamp(scratch_[i], -1.0f, 1.0f) * 32767.0f));
    for (int c = 0; c < channels; ++c) out[i * channels + c] = v;
  }
}

}  // namespace synth
