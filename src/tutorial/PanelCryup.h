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

 private:
  eng::Vec3 quanAt_;  // the ring's place over the crystal, for the next showing
};
