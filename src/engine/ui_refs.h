#pragma once
// Small helpers for screens that hold their objects by weak handle: each one
// does nothing for an empty handle, so a screen torn down mid-way stays safe.
#include <string>

#include "engine/object.h"
#include "engine/ui.h"

namespace eng::refs {

inline void act(const Ref<SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}
// The text of the first text object in o or below it.
inline void setText(const Ref<SceneObject>& o, const std::string& s) {
  if (auto* t = o ? o->getInChildren<Text>(true) : nullptr) t->text = s;
}
inline void setSprite(const Ref<SceneObject>& o, const std::string& s) {
  if (auto* img = o ? o->get<Image>() : nullptr) img->sprite = s;
}

}  // namespace eng::refs
