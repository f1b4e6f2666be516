#pragma once
// The hero bar's skill buttons say which slots hold a hero: the button of a
// slot with no hero is drawn with the grey button picture (a tap on it does
// nothing), the others with their own.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

class UIManager;

class SkillSlotLook : public eng::Component {
 public:
  eng::Ref<UIManager> ui;
  std::array<eng::Ref<eng::Image>, 3> buttons;  // the skill buttons of slots 1 to 3
  std::string litSprite = "UI/button";

  void lateUpdate() override;
};
