/*
 * Pushes a tornado along its row through a Body2D and strikes each monster it touches once, using
 * the ids in guaiIDList. The clip started in start() is its clock, so an object without a
 * ClipPlayer is removed on its first update().
 */
#include "heroes/shots/longjuan.h"

#include <algorithm>

#include "data/CommonSet.h"
#include "engine/clip.h"
#include "engine/physics.h"
#include "heroes/base/hero_targets.h"

void longjuan::start() {
  guaiIDList.clear();
  touchDis = 0.8f;
  eng::Body2D* b = obj().get<eng::Body2D>();
  body = b ? b : obj().add<eng::Body2D>();
  anim = obj().get<eng::ClipPlayer>();
  if (eng::ClipPlayer* a = anim.get()) {
    a->speed = 0.9f;
    a->play("Sprite");
  }
}

void longjuan::update() {
  // Not removed on leaving the scene: only the end of its clip ends it.
  if (!anim || !anim->isPlaying()) obj().destroy();
  // This and the hits below still run on the frame the clip is found to have ended.
  if (eng::Body2D* b = body.get()) b->velocity = {-speed, b->velocity.y};
  const Vector3 p = obj().position();
  heroes::forEachMonster([&](eng::SceneObject& m, GuaiBase&) {
    if (CommonSet::GetDistance(p, m.position()) >= touchDis) return true;
    const int id = m.instanceId();
    if (std::find(guaiIDList.begin(), guaiIDList.end(), id) != guaiIDList.end()) return true;
    guaiIDList.push_back(id);
    heroes::strike(m, &obj(), args);
    return true;
  });
}
