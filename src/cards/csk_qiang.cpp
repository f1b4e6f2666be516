/*
 * Adds up frame time and, until goTime has passed, destroys the shots in the battle data's list
 * that come near the wall.
 */
#include "cards/csk_qiang.h"

#include <algorithm>
#include <cmath>

#include "battle/director/battle_access.h"
#include "data/SingtonData.h"
#include "engine/object.h"
#include "engine/world.h"

void csk_qiang::start() {
  SingtonData* d = battle::data();
  // Level 1, also used without battle data, gives 5 s.
  goTime = float((d ? d->sCardObj(15).lv : 1) + 4);
}

void csk_qiang::update() {
  timer += eng::world().deltaTime();
  if (timer > goTime) {
    obj().destroy();
    return;
  }
  SingtonData* d = battle::data();
  if (!d) return;
  const eng::Vec3 me = obj().position();
  for (auto& r : d->lsDanG) {
    eng::SceneObject* shot = r.get();
    if (!shot) continue;
    const eng::Vec3 p = shot->position();
    // The strip starts at the wall's own x and reaches less than 1 to the right, 3 up and down.
    if (p.x >= me.x && std::abs(p.x - me.x) < 1 && std::abs(p.y - me.y) < 3) shot->destroy();
  }
  // Shots gone (here or by themselves) leave the list.
  std::erase_if(d->lsDanG, [](const eng::Ref<eng::SceneObject>& r) { return !r; });
}
