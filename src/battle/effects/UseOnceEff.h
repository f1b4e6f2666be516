#pragma once
// One-shot effects: play the clip "Sprite" once when started, then go away.
// UseOnceEff destroys its object; UseOnceNew only deactivates it, so that the
// object can be shown again and replayed with reinit(). showScuc plays its
// banner clip once and stays.
#include <string>

#include "engine/clip.h"
#include "engine/component.h"
#include "engine/ref.h"

class UseOnceEff : public eng::Component {
 public:
  const std::string aniType_show = "Sprite";
  eng::Ref<eng::ClipPlayer> longGuComp;  // the skeletal-animation stand-in on this object
  float speed = 0;                        // not used
  int endType = 0;                        // not used

  void start() override;
  void update() override;

 protected:
  // Takes the clip player of the object again and plays `clip` once.
  void playOnce(const std::string& clip, float playSpeed = 1);
  bool clipDone() const { return !longGuComp || !longGuComp->isPlaying(); }
};

class UseOnceNew : public UseOnceEff {
 public:
  void update() override;
  // Replays the clip on an object that deactivated itself after its last play.
  void reinit();
};

class showScuc : public UseOnceEff {
 public:
  void start() override;
  void update() override {}
};
