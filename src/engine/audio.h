#pragma once
// Audio by clip name. The back end is silent in headless runs.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace eng {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Returns a voice id (> 0) or 0 when nothing plays.
  virtual int play(const std::string& clip, bool loop, float volume) = 0;
  virtual void stop(int voice) = 0;
  virtual bool isPlaying(int voice) const = 0;
};

// Records what was played; plays nothing.
class SilentAudio : public AudioBackend {
 public:
  std::vector<std::string> played;
  int play(const std::string& clip, bool, float) override { played.push_back(clip); return 0; }
  void stop(int) override {}
  bool isPlaying(int) const override { return false; }
};

// An audio source on an object; several may sit on one object, in order.
class AudioSource : public Component {
 public:
  std::string clip;
  bool loop = false;
  float volume = 1;
  bool mute = false;
  void play();
  void playOneShot(const std::string& clipName, float volumeScale = 1);
  void stop();
  bool isPlaying() const;
  void onDestroy() override { stop(); }

 private:
  int voice_ = 0;
};

}  // namespace eng
