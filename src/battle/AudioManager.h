#pragma once
// Sound effects and battle music by id, gated by the save's sound switches.
#include "engine/component.h"

class AudioManager : public eng::Component {
 public:
  void playEffct(int type);
  void playEff2(int type);
  void playBgm(int which);  // scene number; 10 the boss track
  void stopAll();
  void playBGM();
  void StopBgm();
  void stopBGM1() {}
  void JudgeBackGroundMusic() {}
};
