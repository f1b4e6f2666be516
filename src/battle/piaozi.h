#pragma once
// Floating texts (piaozi): red numbers that rise from a world point and fade.
#include <string>

#include "data/Vec.h"
#include "engine/component.h"

class piaozi : public eng::Component {
 public:
  std::string hong = "piaozi_hong";  // template of the red text
  std::string lv = "piaozi_lv";      // green text, unused

  void showzi(bool ifhong, const std::string& zi, Vector3 pos);
};

// One floating text: punches, rises while fading in and out, then goes.
class ziOut : public eng::Component {
 public:
  void start() override;
};

// Registers the red text template in the world.
void registerFloatingText();
