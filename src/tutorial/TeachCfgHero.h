#pragma once
// Round 1-2's pre-battle overlays. TeachCfgHero: the first tap opens the hero
// pool, the second puts the mage into slot 2 and hands over to TeachCfgCard,
// whose first tap opens the card pool and whose second adds the spear soldier
// card (id 2) to the hand. Both clear ifTeachCfgHero and save.
#include "engine/component.h"
#include "engine/object.h"

class WarConfig;

class TeachCfgOverlay : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;
  ObjRef warCfg;          // the pre-battle panel
  ObjRef hero, bg, Txt;   // portrait, speech box, text
  // How far the overlay moves while the pool is open, so its ring lies on the
  // pool entry to pick.
  float shiftX = 0, shiftY = 0;
  int step = 1;

  virtual void dobyStep() = 0;
  void start() override;

 protected:
  WarConfig* wcf() const;
  void showSpeech(bool on);
  void move(float sign);
};

class TeachCfgHero : public TeachCfgOverlay {
 public:
  void dobyStep() override;
};

class TeachCfgCard : public TeachCfgOverlay {
 public:
  void dobyStep() override;
};
