#pragma once
// Trial script: a volley of seven curving test bullets (zd_zhui) from `start`.
#include <string>

#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class TecstApp : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> start;  // where bullets appear
  eng::Ref<eng::SceneObject> end;    // not used
  std::string zidan;                 // bullet template
  Vector3 delpos;                    // offset of the current bullet

  void castSk();
  // One bullet after `tim` seconds of game time.
  void shot(float tim);

 private:
  void fireOne();
};
