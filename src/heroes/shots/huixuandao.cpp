/*
 * Drives a blade through its Body2D and cuts monsters near its path, remembering their ids so that
 * none is cut twice. speed, args and startPos have to come from the creator.
 */
#include "heroes/shots/huixuandao.h"

#include <algorithm>

#include "data/CommonSet.h"
#include "engine/physics.h"
#include "heroes/base/hero_targets.h"

void huixuandao::awake() {
  guaiIDList.clear();
  touchDis = 0.9f;
}

void huixuandao::start() {
  eng::Body2D* b = obj().get<eng::Body2D>();
  body = b ? b : obj().add<eng::Body2D>();
  // Overwrites a range set before the first frame.
  goLength = 7.5f;
}

void huixuandao::update() {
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
  // Tested after the cuts, so the last frame still strikes.
  if (!CommonSet::allInScene(p) || CommonSet::GetDistance(p, startPos) > goLength) obj().destroy();
}
