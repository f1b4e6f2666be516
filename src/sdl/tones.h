#pragma once
// Sound with no sound files: every clip name gets its own short generated
// tone; music clips ("bgm…", "music…") get a quiet generated loop.
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace sdlfront {

bool isMusicClip(const std::string& name);
// Mono 16-bit samples at `rate` for a clip name; the same name always gives the same sound.
std::vector<int16_t> synthesize(const std::string& name, int rate);

class MixerAudio : public eng::AudioBackend {
 public:
  // Null when there is no audio device; the game then stays silent.
  static std::shared_ptr<MixerAudio> open();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  int play(const std::string& clip, bool loop, float volume) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;

 private:
  MixerAudio(int rate, int channels) : rate_(rate), channels_(channels) {}
  Mix_Chunk* chunkFor(const std::string& clip);
  int channelOf(int voice) const;
  struct Sound {
    std::vector<int16_t> pcm;  // kept alive while the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  int rate_, channels_;
  std::map<std::string, Sound> sounds_;
  std::vector<int> owner_;  // voice id playing on each mixer channel
  int nextVoice_ = 0;
};

}  // namespace sdlfront
