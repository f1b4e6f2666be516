#pragma once
// DotUI: one page dot of a paged view, small or large.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

class DotUI : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> m_smallUI, m_largeUI;
  void SetDisp(bool isLarge) {
    if (m_largeUI) m_largeUI->setActive(isLarge);
    if (m_smallUI) m_smallUI->setActive(!isLarge);
  }
};
