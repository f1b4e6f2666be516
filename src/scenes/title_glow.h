#pragma once
// The start screen's title shows its clips: it grows in and brightens while
// "封面特效" plays, then shimmers with every loop of "标题闪烁".
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace eng {
class ClipPlayer;
}

class TitleGlow : public eng::Component {
 public:
  eng::Ref<eng::ClipPlayer> clips;
  eng::Ref<eng::Text> text;
  eng::Ref<eng::Image> shine;  // a light sweep over the title's plate
  eng::Color ink{1, 0.95f, 0.7f, 1};

  void lateUpdate() override;
};
