#pragma once
// The small scene helpers the tutorial's code shares (the panels and the
// battle HUD's tutorial parts): show or hide through a weak handle, pause and
// resume the game.
#include "engine/object.h"
#include "engine/world.h"

namespace teach {

inline void show(const eng::Ref<eng::SceneObject>& o, bool on = true) {
  if (auto* p = o.get()) p->setActive(on);
}
inline void pauseGame() { eng::world().setTimeScale(0); }
inline void resumeGame() { eng::world().setTimeScale(1); }

}  // namespace teach
