#include "heroes/knight/Jianqi.h"

#include <algorithm>
#include <cmath>

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/director/list_walk.h"
#include "data/CommonSet.h"
#include "enemies/EneBeDam.h"
#include "engine/physics.h"
#include "engine/world.h"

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
    // A hit may remove a monster from the director's list: the walk sees the list as it was.
    auto wants = [&](const SpawnManager::GuaiStruct& g) {
      eng::SceneObject* m = g.obj.get();
      if (!m || m->destroyRequested()) return false;
      const Vector3 mp = m->position();
      // Far apart along x is out of reach whatever the rounding; only near ones take the square root.
      if (std::fabs(mp.x - p.x) > touchDis * 1.01f) return false;
      if (CommonSet::GetDistance(p, mp) >= touchDis) return false;
      return std::find(guaiIDList.begin(), guaiIDList.end(), m->instanceId()) == guaiIDList.end();
    };
    auto& list = sm->guaiStructList;
    battle::SpotIndex& spots = sm->guaiSpots;
    const long frame = eng::world().time().frameCount;
    if (!spots.fresh(frame, list.data(), list.size()))
      spots.rebuild(frame, list.data(), list.size(), [&](size_t i, float& x, float& y) {
        eng::SceneObject* m = list[i].obj.get();
        if (!m || m->destroyRequested()) return false;
        const Vector3 mp = m->position();
        x = mp.x;
        y = mp.y;
        return true;
      });
    // Only monsters that stood near are tested; the first one in reach starts
    // the walk, which from there on tests the list as it is now.
    thread_local std::vector<uint32_t> near;
    spots.within(p.x, p.y, touchDis * 1.01f, touchDis, near);
    size_t first = list.size();
    for (uint32_t i : near)
      if (i < list.size() && wants(list[i])) {
        first = i;
        break;
      }
    if (first == list.size()) return leaveIfOut();
    spots.invalidate();  // a hit may move monsters or change the list
    battle::walkAsOfNowFrom(list, first, wants, [&](const SpawnManager::GuaiStruct& g) {
      eng::SceneObject* m = g.obj.get();
      const int id = m->instanceId();
      if (auto* d = m->get<EneBeDam>(); d && args) d->eneBeDam(&obj(), args);
      guaiIDList.push_back(id);
    });
  }
  leaveIfOut();
}

void Jianqi::leaveIfOut() {
  if (!CommonSet::allInScene(obj().position())) obj().destroy();
}
