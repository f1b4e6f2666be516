/*
 * Flies a wave along x and hands its attack arguments to listed monsters closer than touchDis.
 * awake and start prepare the hit list and the body before update uses them. update sets the
 * velocity, applies hits, then destroys the object once it is out of the scene.
 */
#include "heroes/Jianqi.h"

#include <algorithm>

#include "battle/SpawnManager.h"
#include "battle/battle_access.h"
#include "data/CommonSet.h"
#include "enemies/EneBeDam.h"
#include "engine/physics.h"

void Jianqi::awake() {
  guaiIDList.clear();
  touchDis = 0.5f;
}

void Jianqi::start() {
  eng::Body2D* b = obj().get<eng::Body2D>();
  body = b ? b : obj().add<eng::Body2D>();
}

void Jianqi::update() {
  if (eng::Body2D* b = body.get()) b->velocity = {-speed, b->velocity.y};
  const Vector3 p = obj().position();
  if (SpawnManager* sm = battle::spawnMgr()) {
    auto list = sm->guaiStructList;  // a hit may remove a monster from the director's list
    for (auto& g : list) {
      eng::SceneObject* m = g.obj.get();
      if (!m || m->destroyRequested()) continue;
      const int id = m->instanceId();
      if (CommonSet::GetDistance(p, m->position()) >= touchDis) continue;
      if (std::find(guaiIDList.begin(), guaiIDList.end(), id) != guaiIDList.end()) continue;
      if (auto* d = m->get<EneBeDam>(); d && args) d->eneBeDam(&obj(), args);
      // Recorded even when no damage was handed on, so an id is dealt with once.
      guaiIDList.push_back(id);
    }
  }
  if (!CommonSet::allInScene(obj().position())) obj().destroy();
}
