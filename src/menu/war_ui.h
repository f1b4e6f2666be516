#pragma once
// Internal to the WarConfig_*.cpp files: the object helpers every part of the
// pre-battle panel uses.
#include "engine/ui_refs.h"

namespace war_ui {

using ObjRef = eng::Ref<eng::SceneObject>;
using eng::refs::act;
using eng::refs::setSprite;
using eng::refs::setText;

}  // namespace war_ui
