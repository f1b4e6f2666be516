#pragma once
// The look a task or achievement row shares: progress bar, progress and
// target texts, and the collect button by step.
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

struct GoalRow {
  eng::Ref<eng::Image> perBar;
  eng::Ref<eng::Text> txtShow, txtFish, txtNeed;
  eng::Ref<eng::SceneObject> btnGet;

  // What the row shows for a goal; a target of 0 counts as reached.
  struct Look {
    float fill = 0;
    std::string fish, need, button, sprite;
    bool ready = false;  // step 1: can be collected
  };
  static Look lookOf(int fishNum, int needNum, int step);
  void show(const std::string& text, int fishNum, int needNum, int step);
};
