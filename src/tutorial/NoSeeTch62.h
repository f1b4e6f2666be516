#pragma once
// The invisible touch catcher (no see) inside PanelNe62: once that panel's
// line is typed, a press moves it out of view and 0.5 s later pauses on `ne63`.
#include "engine/component.h"
#include "engine/input.h"
#include "engine/object.h"

class NoSeeTch62 : public eng::Component, public eng::PointerHandler {
 public:
  eng::Ref<eng::SceneObject> ne63;

  void onPointerDown(const eng::PointerEventData&) override;
};
