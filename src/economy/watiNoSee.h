#pragma once
// watiNoSee (wait, then not seen): on a popup's background. Hides the popup
// `target` 2 s of game time after doInit, or at once on a press.
#include "engine/component.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ref.h"

class watiNoSee : public eng::Component, public eng::PointerHandler {
 public:
  eng::Ref<eng::SceneObject> target;
  int pam = 0;  // nothing reads it

  void doInit();
  void doByPam();
  void onPointerDown(const eng::PointerEventData&) override { doByPam(); }
};
