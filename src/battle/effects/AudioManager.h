#pragma once
// Sound effects by id and the battle music by scene number, gated by the
// save's two switches. The three music sources sit first on the manager's own
// object, in order: chapter 1, chapter 2, boss.
#include <array>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ref.h"

class AudioManager : public eng::Component {
 public:
  static eng::Ref<AudioManager> audiomanger;  // the manager that started last

  eng::Ref<eng::AudioSource> audio;            // the source used last
  eng::Ref<eng::AudioSource> backgroundmusic;  // kept for the scene; no code plays it
  eng::Ref<eng::AudioSource> effectmusic;      // plays the effects; its own clip is the menu music
  std::string bgm1, bgm2, bgmBoss;             // kept for the scene; the music sits on the sources
  std::array<std::string, 74> effect_audio;    // effect_1_audio .. effect_73_audio by id; none for 49
  std::array<std::string, 40> effAud;          // effAud1 .. effAud39 by id
  std::vector<eng::Ref<eng::AudioSource>> audioSources;
  eng::Ref<eng::AudioSource> bgAS1, bgAS2, bgAS_bs;

  AudioManager();
  void start() override;

  void playEffct(int type);
  void playEff2(int type);
  void playBgm(int which);  // scene number; 10 the boss track
  void stopAll();
  void playBGM();
  void StopBgm();
  void stopBGM1() {}
  void JudgeBackGroundMusic() {}

  // The clip sound id `type` plays, or "" when it is silent.
  std::string effectClip(int type) const;
  std::string eff2Clip(int type) const;

 private:
  eng::AudioSource* effectSource();
  void readSources();
};
