// Placeholders for effects, sound and camera until they are written.
#include "battle/AudioManager.h"
#include "battle/CamManager.h"
#include "battle/EffectManager.h"
#include "battle/cam_shake.h"

eng::SceneObject* EffectManager::getEffct(int) { return nullptr; }
eng::SceneObject* EffectManager::getEff2(int) { return nullptr; }
eng::SceneObject* EffectManager::getBuff(int) { return nullptr; }
eng::SceneObject* EffectManager::getModel(int) { return nullptr; }
void EffectManager::showEffect(Vector3, int) {}

void AudioManager::playEffct(int) {}
void AudioManager::playEff2(int) {}
void AudioManager::playBgm(int) {}
void AudioManager::stopAll() {}
void AudioManager::playBGM() {}
void AudioManager::StopBgm() {}

void CamManager::start() {}

// Arming is the whole interface; the jitter itself comes with the camera work.
void cam_shake::shake() {
  ++ii;
  isshakeCamera = true;
  shakeLevel = 6;
  setShakeTime = 0.4f;
}
void cam_shake::shake_xiao() {
  ++ii;
  isshakeCamera = true;
  shakeLevel = 3;
  setShakeTime = 0.2f;
}
