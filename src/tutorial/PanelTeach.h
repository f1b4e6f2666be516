#pragma once
// The energy-meter prompt: its ring resumes and casts hero slot 1's main skill.
#include "engine/component.h"
#include "engine/object.h"

class PanelTeach : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> panlT_MSK;  // the prompt object (UIManager::teachSk)

  void cl_TMSK();
};
