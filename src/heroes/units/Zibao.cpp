/*
 * Plays the blast clip once; the first update that finds it over deals the damage and destroys the
 * object, which is at once when there is no clip player.
 */
#include "heroes/units/Zibao.h"

#include "data/CommonSet.h"
#include "engine/clip.h"
#include "engine/object.h"
#include "heroes/base/unit_common.h"

void Zibao::start() {
  if (auto* a = obj().get<eng::ClipPlayer>()) a->play("Sprite");
}

void Zibao::update() {
  if (obj().destroyRequested()) return;
  auto* a = obj().get<eng::ClipPlayer>();
  if (a && a->isPlaying()) return;
  units::shakeBig();
  if (args)
    for (eng::SceneObject* m : units::monsters())
      if (CommonSet::GetDistance(args->skill_pos, m->position()) < kRadius) units::hit(&obj(), m, args);
  obj().destroy();
}
