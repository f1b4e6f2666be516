#pragma once
// Internal to the WarConfig_*.cpp files: the small object helpers every part
// of the pre-battle panel uses. Each one does nothing for an empty handle.
#include <string>

#include "engine/object.h"
#include "engine/ui.h"

namespace war_ui {

using ObjRef = eng::Ref<eng::SceneObject>;

inline void act(const ObjRef& o, bool a) {
  if (o) o->setActive(a);
}
// The text of the first text object in o or below it.
inline void setText(const ObjRef& o, const std::string& s) {
  if (auto* t = o ? o->getInChildren<eng::Text>(true) : nullptr) t->text = s;
}
inline void setSprite(const ObjRef& o, const std::string& s) {
  if (auto* img = o ? o->get<eng::Image>() : nullptr) img->sprite = s;
}

}  // namespace war_ui
