// Monsters that other monsters bring onto the field, and the shield swap.
#include "battle/director/SpawnManager.h"

#include "data/SingtonData.h"
#include "enemies/GuaiCtrl.h"
#include "engine/world.h"
#include "platform/log.h"

namespace {
using GT = GameData::GuaiType;

// A copy of `templ` at pos, set up as `setup`, listed as `listed`.
eng::SceneObject* summon(SpawnManager& spm, const char* templ, const char* name, GT setup, GT listed, Vector3 pos) {
  if (!eng::world().hasTemplate(templ)) {
    plat::logWarn("battle: no monster template ", templ, "; summon skipped");
    return nullptr;
  }
  eng::SceneObject* o = eng::world().instantiate(templ, pos);
  if (!o) return nullptr;
  o->name = name;
  if (auto* gc = o->get<GuaiCtrl>()) gc->initSetByType(setup);
  spm.guaiStructList.push_back({o->ref(), listed});
  spm.guaiSpots.invalidate();
  return o;
}

void countOne(SingtonData* sd, int n = 1) {
  if (sd) sd->guaiNumWave += n;
}

Vector3 spiderOffset(int slot) {
  switch (slot) {
    case 1: return {0, -1, 0};
    case 2: return {-1, -1, 0};
    case 3: return {-1, 0, 0};
    case 4: return {1, 0, 0};
    case 5: return {-1, 1, 0};
    default: return {1, -1, 0};
  }
}
}  // namespace

void SpawnManager::addBfShi(GameData::GuaiType _gt, Vector3 pos) {
  if (summon(*this, "bianfuShi", "bianfuShi", _gt, _gt, pos)) countOne(singData);
}

void SpawnManager::addTwoSlm(GameData::GuaiType gt, Vector3 pos) {
  const bool yellow = gt == GT::SlameHg_xiao;
  const char* templ = yellow ? "slHuang_xiao" : "slmRedxiao";
  const GT kind = yellow ? GT::SlameHg_xiao : gt;
  int made = 0;
  for (int i = 0; i < 2; ++i) {
    eng::SceneObject* o = summon(*this, templ, templ, kind, kind, pos);
    if (!o) continue;
    ++made;
    if (auto* gc = o->get<GuaiCtrl>()) {
      gc->lastPos = pos;
      if (i == 0) gc->feiSlm_dt(0);
      else gc->feiSlm_dt2(0);
    }
  }
  // Only halves that exist count, so the wave can still finish.
  countOne(singData, made);
}

void SpawnManager::zhaoSpider(Vector3 pos) {
  static const std::pair<float, int> plan[] = {{0, 1}, {0.1f, 2}, {0.2f, 3}, {0.3f, 4}, {0.4f, 1}};
  for (auto [d, slot] : plan) creatSpider(d, slot, pos);
}

void SpawnManager::BosszhaoSpider(Vector3 pos) {
  static const std::pair<float, int> plan[] = {{0, 1}, {0.1f, 2}, {0.2f, 3}, {0.3f, 4}, {0.4f, 5}, {0.5f, 6}};
  for (auto [d, slot] : plan) creatSpider(d, slot, pos);
}

void SpawnManager::creatSpider(float d, int pos, Vector3 start) {
  Vector3 point = start + spiderOffset(pos) + Vector3{0, 0, -1};
  if (d <= 0) addSpider(point);
  else delay(d, [this, point] { addSpider(point); });
}

void SpawnManager::addSpider(Vector3 pos) {
  if (summon(*this, "spider", "spider", GT::zhizhu_xiao, GT::zhizhu_xiao, pos)) countOne(singData);
}

void SpawnManager::dunJuChange(int guiaID, Vector3 pos, double lfAll, double lfNow) {
  // The caller passes the giant's component id; find its object by that.
  for (auto& g : guaiStructList) {
    eng::SceneObject* o = g.obj.get();
    auto* gc = o ? o->get<GuaiCtrl>() : nullptr;
    if (gc && gc->instanceId() == guiaID) {
      dunJuChange(o, pos, lfAll, lfNow);
      return;
    }
  }
  plat::logWarn("battle: shield swap for a giant not in the list (", guiaID, ")");
}

void SpawnManager::dunJuChange(eng::SceneObject* giant, Vector3 pos, double lfAll, double lfNow) {
  if (!giant) return;
  if (!eng::world().hasTemplate("FengJuRen")) {
    plat::logWarn("battle: no FengJuRen template; the shielded giant keeps its shield");
    return;
  }
  // The shielded giant goes without counting a kill; its replacement takes
  // its place in the wave, so the counters stay as they are.
  std::erase_if(guaiStructList, [&](const GuaiStruct& g) { return g.obj.get() == giant; });
  guaiSpots.invalidate();
  giant->destroy();
  eng::SceneObject* o = summon(*this, "FengJuRen", "FengJuRen", GT::FengJuRen, GT::FengJuRen, pos);
  if (!o) return;
  if (auto* gc = o->get<GuaiCtrl>()) {
    gc->_life_begin = lfAll;
    gc->_life_now = lfNow;
  }
}
