/*
 * Forwards an object's sounds to the world's audio back end, keeping only the voice of the last
 * play, so stop and isPlaying do not reach one-shots.
 */
#include "engine/audio.h"

#include "engine/world.h"

namespace eng {

void AudioSource::play() {
  stop();
  if (mute || clip.empty()) return;
  voice_ = world().audio().play(clip, loop, volume);
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
  if (mute || clipName.empty()) return;
  world().audio().play(clipName, false, volume * volumeScale);
}

void AudioSource::stop() {
  if (voice_ > 0) world().audio().stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ > 0 && world().audio().isPlaying(voice_); }

}  // namespace eng
