#pragma once
// A battle world with the eight hero objects created off the field, as the
// director's set-up leaves them, and helpers to field heroes, place monsters
// and tap at world points.
#include <vector>

#include "../battle/battle_fixture.h"
#include "battle/hud/MSKpanal.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "data/CommonSet.h"
#include "enemies/GuaiCtrl.h"
#include "engine/clip.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"
#include "heroes/knight/QishiCtrl.h"
#include "heroes/base/zhaohuan.h"

// A skill id a unit raised, with the game time.
struct Raised {
  int id;
  double at;
};

class HeroWorld : public BattleWorld {
 protected:
  using HT = GameData::HeroType;
  using QS = GameData::QishiState;

  void SetUp() override {
    BattleWorld::SetUp();
    enter("1-2");
    spm = battle::spawnMgr();
    ASSERT_NE(spm, nullptr);
    if (spm->heroListOffline.empty()) {  // the director's set-up, where it is not built in
      for (HT ht : {HT::Qishi, HT::Dilong, HT::Tianlong, HT::Tiejuren, HT::Yuangu, HT::Jujishou, HT::Fashi,
                    HT::Zhongjian}) {
        eng::SceneObject* o = eng::world().instantiate(SpawnManager::heroTemplate(ht), {-15, -1, 1});
        ASSERT_NE(o, nullptr);
        o->name = SpawnManager::heroObjectName(ht);
        o->get<HeroBase>()->isOnline = false;
        spm->heroListOffline.push_back({o->ref(), ht});
      }
    }
    step();  // first frames: set-up from the hero stats
    quietField();
  }
  // Each test sets its own field: no waves, no summons under way, every hero
  // benched, and no energy but what the test's events give.
  void quietField() {
    spm->stopAllDelays();
    if (auto* meter = eng::world().findComponent<MSKpanal>()) meter->setEnabled(false);
    eng::world().forEach([](eng::SceneObject& o) {
      if (o.get<zhaohuan>()) o.destroy();
    });
    for (auto& g : spm->guaiStructList)
      if (g.obj) g.obj->destroy();
    spm->guaiStructList.clear();
    spm->heroListOnline.clear();
    for (auto& h : spm->heroListOffline) {
      HeroBase* hb = h.obj ? h.obj->get<HeroBase>() : nullptr;
      if (!hb) continue;
      hb->isOnline = hb->Selected = hb->isbeCtrl = false;
      hb->obj().setPosition({-15, -1, 1});
    }
    step();
  }
  HeroBase* hero(HT ht) {
    eng::SceneObject* o = CommonSet::heroObj(ht);
    return o ? o->get<HeroBase>() : nullptr;
  }
  QishiCtrl* knight() { return static_cast<QishiCtrl*>(hero(HT::Qishi)); }
  // Puts a hero on the field at p, as the summon effect leaves it.
  HeroBase* field(HT ht, Vector3 p) {
    HeroBase* h = hero(ht);
    h->obj().setPosition(p);
    h->isOnline = true;
    h->isbeCtrl = false;
    h->_state = QS::Idle;
    SpawnManager::HeroStruct e;
    e.setValue(h->obj().ref(), ht);
    spm->heroListOnline.push_back(e);
    return h;
  }
  GuaiCtrl* monster(Vector3 p, double life = 500) {
    eng::SceneObject* o = eng::world().instantiate("slHuang", p);
    auto* g = o->get<GuaiCtrl>();
    g->_life_begin = g->_life_now = life;
    // A target that stands still and strikes back at nobody: these tests watch the hero.
    g->isbeCtrl = true;
    g->speed = g->speedStar = 0;
    SpawnManager::GuaiStruct e;
    e.setValue(o->ref(), GameData::GuaiType::SlameHg);
    spm->guaiStructList.push_back(e);
    return g;
  }
  void tapWorld(Vector3 p) {
    eng::world().input().queueTap(CommonSet::WorldPointToScreenPoint(p));
    step();
  }
  bool listed(const HeroBase* h) const {
    for (auto& e : spm->heroListOnline)
      if (e.obj.get() == &h->obj()) return true;
    return false;
  }
  int timesListed(const HeroBase* h) const {
    int n = 0;
    for (auto& e : spm->heroListOnline) n += e.obj.get() == &h->obj();
    return n;
  }
  std::vector<Raised> raised;
  void listen(HeroBase* h) {
    h->OnDamagedHandler.subscribe([this](eng::SceneObject*, const AttackArgsPtr& a) {
      raised.push_back({a->skill_ID, eng::world().time().time});
    });
  }
  SpawnManager* spm = nullptr;
};
