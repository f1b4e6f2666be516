#include "sdl/tones.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/log.h"
#include "sdl/look.h"

namespace sdlfront {
namespace {
constexpr float kTau = 6.2831853f;
constexpr int kChannels = 32;

void addNote(std::vector<float>& out, int rate, size_t start, float seconds, float freq, float amp, float square) {
  size_t n = size_t(seconds * rate);
  if (out.size() < start + n) out.resize(start + n, 0);
  const float attack = 0.006f * rate;
  for (size_t i = 0; i < n; ++i) {
    float t = float(i) / rate;
    float env = std::min(1.0f, i / attack) * std::exp(-4.0f * float(i) / n) * (1.0f - float(i) / n);
    float s = std::sin(kTau * freq * t);
    float sq = s >= 0 ? 1.0f : -1.0f;
    out[start + i] += amp * env * ((1 - square) * s + square * 0.5f * sq);
  }
}
}  // namespace

bool isMusicClip(const std::string& name) {
  std::string low = name;
  std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return low.rfind("bgm", 0) == 0 || low.rfind("music", 0) == 0;
}

std::vector<int16_t> synthesize(const std::string& name, int rate) {
  uint32_t h = hashName(name);
  std::vector<float> mix;
  if (isMusicClip(name)) {
    // Eight soft notes of a pentatonic scale over a low root, four seconds, looping cleanly.
    static const float kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    float root = 196.0f * std::pow(2.0f, float(h % 7) / 12.0f);
    uint32_t x = h;
    for (int i = 0; i < 8; ++i) {
      x = x * 1664525u + 1013904223u;
      float f = root * std::pow(2.0f, kScale[(x >> 24) % 8] / 12.0f);
      addNote(mix, rate, size_t(i * 0.5f * rate), 0.5f, f, 0.10f, 0);
      if (i % 4 == 0) addNote(mix, rate, size_t(i * 0.5f * rate), 2.0f, root / 2, 0.06f, 0);
    }
    mix.resize(size_t(4.0f * rate), 0);
  } else {
    // Two quick notes whose pitches, length and timbre come from the name.
    float f1 = 330.0f * std::pow(2.0f, float(h % 24) / 12.0f);
    static const float kStep[] = {1.25f, 1.5f, 0.75f, 1.335f, 0.667f, 2.0f, 1.125f, 0.8f};
    float f2 = f1 * kStep[(h >> 5) % 8];
    float len = 0.06f + float((h >> 8) % 6) * 0.015f;
    float square = float((h >> 12) % 4) / 6.0f;
    addNote(mix, rate, 0, len, f1, 0.6f, square);
    addNote(mix, rate, size_t(len * 0.8f * rate), len * 1.4f, f2, 0.5f, square);
  }
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) out[i] = int16_t(std::clamp(mix[i], -1.0f, 1.0f) * 32000.0f);
  return out;
}

std::shared_ptr<MixerAudio> MixerAudio::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    plat::logInfo("no audio: ", SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    plat::logInfo("no audio device: ", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  Mix_AllocateChannels(kChannels);
  std::shared_ptr<MixerAudio> a(new MixerAudio(rate, std::max(1, channels)));
  a->owner_.assign(kChannels, 0);
  return a;
}

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  for (auto& [k, s] : sounds_) Mix_FreeChunk(s.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunkFor(const std::string& clip) {
  auto it = sounds_.find(clip);
  if (it != sounds_.end()) return it->second.chunk;
  std::vector<int16_t> mono = synthesize(clip, rate_);
  Sound s;
  s.pcm.resize(mono.size() * channels_);
  for (size_t i = 0; i < mono.size(); ++i)
    for (int c = 0; c < channels_; ++c) s.pcm[i * channels_ + c] = mono[i];
  s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.pcm.data()), Uint32(s.pcm.size() * sizeof(int16_t)));
  return sounds_.emplace(clip, std::move(s)).first->second.chunk;
}

int MixerAudio::play(const std::string& clip, bool loop, float volume) {
  Mix_Chunk* c = chunkFor(clip);
  if (!c) return 0;
  int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0 || ch >= int(owner_.size())) return 0;
  Mix_Volume(ch, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  owner_[ch] = ++nextVoice_;
  return owner_[ch];
}

int MixerAudio::channelOf(int voice) const {
  if (voice <= 0) return -1;
  auto it = std::find(owner_.begin(), owner_.end(), voice);
  return it == owner_.end() ? -1 : int(it - owner_.begin());
}

void MixerAudio::stop(int voice) {
  if (int ch = channelOf(voice); ch >= 0) {
    Mix_HaltChannel(ch);
    owner_[ch] = 0;
  }
}

bool MixerAudio::isPlaying(int voice) const {
  int ch = channelOf(voice);
  return ch >= 0 && Mix_Playing(ch);
}

}  // namespace sdlfront
