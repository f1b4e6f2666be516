#pragma once
// Floating texts (piaozi): red numbers that rise from a world point and fade.
// The numbers are flat records of the layer's eng::FloatTexts, not objects: a
// crowded fight shows hundreds a second.
#include <string>

#include "data/Vec.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace eng { class FloatTexts; }

class piaozi : public eng::Component {
 public:
  std::string hong = "piaozi_hong";  // look of the red text
  std::string lv = "piaozi_lv";      // green text, unused

  void awake() override;
  void showzi(bool ifhong, const std::string& zi, Vector3 pos);

 private:
  eng::Ref<eng::FloatTexts> texts_;
};
