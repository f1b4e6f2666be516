/*
 * Folds a missing object, a missing HeroBase and a dead knight into one nullptr, so callers need a
 * single test.
 */
#include "tutorial/teach_knight.h"

#include "data/GameData.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"

namespace teach {
HeroBase* findKnight() {
  eng::SceneObject* o = eng::world().findWithTag(GameData::heroTagQishi);
  HeroBase* hb = o ? o->get<HeroBase>() : nullptr;
  if (!hb || hb->dead) return nullptr;
  return hb;
}
}  // namespace teach
