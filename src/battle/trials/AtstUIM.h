#pragma once
// The battle's hidden cheat panel: a password field shown only while the
// hidden code has unlocked it for this process (SingtonData.canGua), and the
// buttons behind the password. Nothing of its state survives the scene.
#include <string>

#include "engine/component.h"
#include "engine/object.h"

class SpawnManager;
class EffectManager;
class AudioManager;
class UIManager;
class ShuijingManager;
class SingtonData;

class AtstUIM : public eng::Component {
 public:
  eng::Ref<SpawnManager> spm;
  eng::Ref<EffectManager> effMgr;
  eng::Ref<AudioManager> audio_m;
  SingtonData* sington = nullptr;
  eng::Ref<eng::SceneObject> spawn;  // not used
  eng::Ref<UIManager> uim;
  eng::Ref<ShuijingManager> shuij;
  eng::Ref<eng::SceneObject> passwor;  // the password input field
  std::string passStr;                 // the text last typed into it
  eng::Ref<eng::SceneObject> guaBtns;  // the cheat buttons, hidden in the scene

  void start() override;
  // Every change of the typed text.
  void onEndpass(const std::string& valu);
  // The field's confirm button: the buttons show, the field stays.
  void clSurePs();
  // The cheat buttons 1-8.
  void ATst2(int pam);
  // The crystal-skill buttons 1-6: one bonus at level 5 each.
  void kaiguai(int pam);
  // The bonus id a crystal-skill button applies; 0 for none.
  static int kaiguaiBonus(int pam);

 private:
  bool passwordMatches() const;
};
