/*
 * Plays effects as one-shots on the effectmusic source and battle music as looped tracks on the
 * manager's own sources. Play calls need the matching save switch on and look up their source at
 * the moment of use, so a missing data object or source means silence rather than a failure.
 * Stopping is not gated by the switches, so music can still be halted after it has been turned
 * off.
 */
#include "battle/effects/AudioManager.h"

#include "battle/director/battle_access.h"
#include "data/SingtonData.h"
#include "engine/object.h"

eng::Ref<AudioManager> AudioManager::audiomanger;

namespace {
bool effectsOn() {
  SingtonData* d = battle::data();
  return d && d->mysaveData.canPlayEffect;
}
bool musicOn() {
  SingtonData* d = battle::data();
  return d && d->mysaveData.canPlayBGM;
}
void startLooped(eng::AudioSource* s) {
  if (!s) return;
  s->loop = true;
  s->play();  // from the start
}
void stopSource(eng::AudioSource* s) {
  if (!s) return;
  s->stop();
  s->loop = false;
}
}  // namespace

AudioManager::AudioManager() {
  // Ids 47-50 play nothing: 49 has no clip, and the ids around it are
  // outside the ranges the manager plays.
  for (int i = 1; i <= 73; ++i)
    if (i != 49) effect_audio[i] = "effect_" + std::to_string(i);
  for (int i = 1; i <= 39; ++i) effAud[i] = "effAud_" + std::to_string(i);
}

void AudioManager::start() {
  audiomanger = ref<AudioManager>();
  audio = obj().get<eng::AudioSource>();
}

std::string AudioManager::effectClip(int type) const {
  if ((type >= 1 && type <= 46) || (type >= 51 && type <= 73)) return effect_audio[type];
  return {};
}

// Ids 36 to 39 have a name in effAud but stay silent.
std::string AudioManager::eff2Clip(int type) const {
  if (type >= 1 && type <= 35) return effAud[type];
  return {};
}

// Also records the result in audio, null included; playBgm calls it for that side effect alone.
eng::AudioSource* AudioManager::effectSource() {
  eng::AudioSource* s = effectmusic ? effectmusic->obj().get<eng::AudioSource>() : nullptr;
  audio = s;
  return s;
}

void AudioManager::playEffct(int type) {
  if (!effectsOn()) return;
  eng::AudioSource* s = effectSource();
  if (s) s->playOneShot(effectClip(type));  // an empty clip is silence
}

void AudioManager::playEff2(int type) {
  if (!effectsOn()) return;
  eng::AudioSource* s = effectSource();
  if (s) s->playOneShot(eff2Clip(type));
}

// Fills the three music slots by the order of the AudioSource components on this object, so
// reordering them swaps the tracks; a slot without a source is null.
void AudioManager::readSources() {
  audioSources.clear();
  for (auto& c : obj().components())
    if (auto* s = dynamic_cast<eng::AudioSource*>(c)) audioSources.push_back(s);
  bgAS1 = audioSources.size() > 0 ? audioSources[0] : nullptr;
  bgAS2 = audioSources.size() > 1 ? audioSources[1] : nullptr;
  bgAS_bs = audioSources.size() > 2 ? audioSources[2] : nullptr;
}

void AudioManager::playBgm(int which) {
  if (!musicOn()) return;
  effectSource();
  readSources();
  eng::AudioSource* srcs[3] = {bgAS1.get(), bgAS2.get(), bgAS_bs.get()};
  int on;
  switch (which) {
    case 1: on = 0; break;
    case 2: on = 1; break;
    case 10: on = 2; break;
    // Returns before anything is stopped, so a track already playing goes on.
    default: return;  // the challenges (9) have no battle music
  }
  for (int i = 0; i < 3; ++i)
    if (i != on) stopSource(srcs[i]);
  startLooped(srcs[on]);
}

void AudioManager::stopAll() {
  readSources();
  for (auto* s : {bgAS1.get(), bgAS2.get(), bgAS_bs.get()})
    if (s) s->stop();
}

void AudioManager::playBGM() {
  eng::AudioSource* s = effectSource();
  if (s && musicOn()) s->play();
}

void AudioManager::StopBgm() {
  if (eng::AudioSource* s = effectSource()) s->stop();
}
