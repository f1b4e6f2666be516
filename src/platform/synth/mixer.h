#pragma once
// Our own mixer: voices of rendered sounds on two buses (music under effects),
// summed and held below full scale by a peak limiter, so a hundred hits at
// once get quieter instead of clipping. Pure computation; the device back end
// calls mix() from its audio thread under its own lock.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace synth {

// A rendered sound. Music is filled in by a worker thread: until `ready` is
// set the voice waits silently at its start.
struct Pcm {
  std::vector<int16_t> samples;
  std::atomic<bool> ready{false};
};

enum class Bus { Effects, Music };

class Mixer {
 public:
  static constexpr int kMaxEffectVoices = 24;
  static constexpr float kMusicGain = 0.42f, kEffectGain = 0.8f;
  // An effect started again within this many samples of itself is not doubled.
  static constexpr int kRepeatGuard = 1200;
  static constexpr float kCeiling = 0.9f;
  // Stopped voices fade out over this many samples, and music fades in, so
  // neither a stop nor a start clicks.
  static constexpr int kFade = 441;

  // Returns a voice id (> 0).
  int play(std::shared_ptr<const Pcm> pcm, const std::string& key, bool loop, float volume, Bus bus);
  void stop(int voice);
  bool isPlaying(int voice) const;
  // Adds nothing to a voice that is still waiting for its samples.
  // Writes `frames` frames of `channels` interleaved samples.
  void mix(int16_t* out, int frames, int channels);
  // The same in float before conversion (tests read the limiter's output).
  void mixFloat(float* mono, int frames);
  int voiceCount() const { return int(voices_.size()); }

 private:
  struct Voice {
    int id;
    std::string key;
    std::shared_ptr<const Pcm> pcm;
    size_t pos = 0;
    bool loop;
    float volume;
    Bus bus;
    uint64_t startedAt;
    int fadeIn = 0;    // samples of fade-in still to go
    int fadeOut = -1;  // samples of fade-out still to go; -1 while playing
  };
  static void fadeOut(Voice& v);
  std::vector<Voice> voices_;
  std::vector<float> scratch_;
  int nextId_ = 0;
  uint64_t clock_ = 0;  // samples mixed so far
  float gain_ = 1;      // limiter gain
};

}  // namespace synth
