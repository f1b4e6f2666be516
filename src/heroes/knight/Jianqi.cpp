#include "heroes/knight/Jianqi.h"

#include <algorithm>
#include <cmath>

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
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
  // The director, looked up again only when the one kept has gone.
  SpawnManager* sm = spawner.get();
  if (!sm || sm->obj().destroyRequested() || !sm->obj().activeInHierarchy()) {
    sm = battle::spawnMgr();
    spawner = sm;
  }
  if (sm) {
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
    // One index for the whole step: monsters walk only between tests (the
    // index's slack covers it); list edits and jumps invalidate it. It keeps
    // each monster's object, valid while no destroyed object has been freed.
    eng::World& w = eng::world();
    const long frame = w.time().frameCount, epoch = w.freeEpoch();
    if (!spots.fresh(frame, epoch, list.data(), list.size()))
      spots.rebuild(frame, epoch, list.data(), list.size(), [&](size_t i, float& x, float& y, const void*& who) {
        eng::SceneObject* m = list[i].obj.get();
        if (!m || m->destroyRequested()) return false;
        const Vector3 mp = m->position();
        x = mp.x;
        y = mp.y;
        who = m;
        return true;
      });
    // Only monsters that stood near can be in reach, and only those in reach
    // now can be struck: a strike changes no other monster's place. They are
    // struck in list order.
    thread_local std::vector<uint32_t> near;
    spots.within(p.x, p.y, touchDis * 1.01f, near);
    // Their objects are asked for together, so the memory waits overlap.
    for (uint32_t i : near) __builtin_prefetch(spots.who(i));
    size_t inReach = 0;
    for (uint32_t i : near) {
      // The place first, on the object itself; then the whole test.
      const auto* m = static_cast<const eng::SceneObject*>(spots.who(i));
      if (m->destroyRequested()) continue;
      const Vector3 mp = m->position();
      if (std::fabs(mp.x - p.x) > touchDis * 1.01f || std::fabs(mp.y - p.y) >= touchDis) continue;
      if (i < list.size() && wants(list[i])) near[inReach++] = i;
    }
    if (inReach == 0) return leaveIfOut();
    near.resize(inReach);
    std::sort(near.begin(), near.end());
    // A strike may change the list: the walk goes over the entries as they were.
    thread_local std::vector<std::vector<SpawnManager::GuaiStruct>> spare;  // one per nested walk
    std::vector<SpawnManager::GuaiStruct> rest;
    if (!spare.empty()) {
      rest = std::move(spare.back());
      spare.pop_back();
    }
    for (uint32_t i : near) rest.push_back(list[i]);
    for (size_t q = 0; q < rest.size(); ++q) {
      if (q > 0 && !wants(rest[q])) continue;
      eng::SceneObject* m = rest[q].obj.get();
      const int id = m->instanceId();
      if (auto* d = m->get<EneBeDam>(); d && args) d->eneBeDam(&obj(), args);
      guaiIDList.push_back(id);
    }
    rest.clear();
    spare.push_back(std::move(rest));
  }
  leaveIfOut();
}

void Jianqi::leaveIfOut() {
  if (!CommonSet::allInScene(obj().position())) obj().destroy();
}
