#pragma once
// The crystal upgrade (cry up), shown paused above the crystal: the first tap
// opens the crystal menu and moves the ring onto its upgrade button; the
// second upgrades the crystal and resumes.
#include "engine/component.h"
#include "engine/object.h"

class PanelCryup : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;
  ObjRef hero, bg, Txt, quan, shou;
  int step = 1;

  void start() override;
  void dobyStep();
  // After the prompt is placed over the crystal: the box and the speaker
  // move together as far as needed to stand whole on screen, clear of the
  // HUD's bars; the ring stays on the crystal.
  void fitSpeech();

 private:
  eng::Vec3 quanAt_;  // the ring's place over the crystal, for the next showing
  bool speechAtKept_ = false;
  eng::Vec3 bgAt_, heroAt_;  // the box's and speaker's places as built
};
