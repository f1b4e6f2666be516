#pragma once
// A headless "Battle2" with monsters and units placed by hand, and probes that
// tell whether the neighbouring parts (router, director, effects) are built.
#include <vector>

#include "../battle/battle_fixture.h"
#include "battle/director/HeroHandlMSG.h"
#include "battle/hud/MSKpanal.h"
#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "enemies/EneBeDam.h"
#include "enemies/GuaiCtrl.h"
#include "engine/clip.h"
#include "heroes/units/cry_bing.h"

using GT = GameData::GuaiType;
using GS = GameData::GuaiState;
using HT = GameData::HeroType;

class MonsterWorld : public BattleWorld {
 protected:
  void SetUp() override {
    BattleWorld::SetUp();
    eng::ClipLibrary::instance().clear();
    enter("1-2");
    clearField();
    // Nothing moves unless a test says so: no route yet, no walking.
    auto* cr = battle::crystal();
    ASSERT_NE(cr, nullptr);
  }
  void TearDown() override {
    eng::ClipLibrary::instance().clear();
    BattleWorld::TearDown();
  }
  SpawnManager& spm() { return *battle::spawnMgr(); }

  // An empty field: no wave routine, no summon, no monster or unit of the
  // round's own, so each test sees only what it places; the energy meter
  // stands still, so energy moves only by the test's events.
  void clearField() {
    spm().stopAllDelays();
    if (auto* meter = eng::world().findComponent<MSKpanal>()) meter->setEnabled(false);
    step(40);  // lets a summon already under way finish
    for (auto& g : spm().guaiStructList)
      if (g.obj) g.obj->destroy();
    spm().guaiStructList.clear();
    // The round's own heroes leave too: lookups by tag find only the units a test places.
    for (auto& h : spm().heroListOffline)
      if (h.obj) h.obj->destroy();
    spm().heroListOnline.clear();
    step();
  }

  // A monster of kind gt at pos, listed as the spawner lists it, started.
  eng::Ref<GuaiCtrl> spawn(GT gt, Vector3 pos, double life = 100, int gongType = 1) {
    // Kinds without a template of their own borrow the slime's: behaviour
    // comes from the kind, not the template.
    const char* templ = SpawnManager::monsterTemplate(gt);
    auto* o = eng::world().instantiate(*templ ? templ : "slHuang", pos);
    auto* g = o->get<GuaiCtrl>();
    g->initSetByType(gt);
    g->_gongType = gongType;
    g->_life_begin = g->_life_now = life;
    g->speed = g->speedStar = 0;
    g->attackRange = 1.3f;
    g->searchRange = 4.5f;
    g->attackCd = 1;
    spm().guaiStructList.push_back({o->ref(), gt});
    step();  // starts
    return g->ref<GuaiCtrl>();
  }
  // A soldier (or hero kind ht) on the field at pos.
  eng::SceneObject* unit(Vector3 pos, HT ht = HT::Bing_jian, bool hero = false) {
    auto* o = eng::world().create(hero ? "hero" : "bing");
    o->tag = hero ? "Qishi" : "Bing";
    o->localPosition = pos;
    auto* b = o->add<cry_bing>();
    b->ht = ht;
    b->npt = hero ? GameData::NpcTp::hero : GameData::NpcTp::bing;
    b->isOnline = true;
    b->_life_begin = b->_life_now = 1000;
    o->add<HeroHandlMSG>();
    spm().heroListOnline.push_back({o->ref(), ht});
    return o;
  }
  // The router keeps attacker counts (the hero side is built).
  bool routerKeepsCounts() {
    auto* o = eng::world().create("probe");
    o->tag = "Bing";
    o->add<cry_bing>();
    auto* r = o->add<HeroHandlMSG>();
    r->setHeroIns(2, 5);
    const bool ok = r->getHeroIns(2) == 5;
    o->destroy();
    return ok;
  }
  static int count(eng::SceneObject* u) { return u->get<HeroHandlMSG>()->getHeroIns(2); }
  static void setCount(eng::SceneObject* u, int n) { u->get<HeroHandlMSG>()->setHeroIns(2, n); }

  static AttackArgsPtr hit(HT ht, int skill, int damage, Vector3 from, bool toRight = false, int sjLv = 0) {
    auto a = std::make_shared<AttackEventArgs>(skill, ht, nullptr, 1, damage, from, toRight, "test", nullptr);
    a->sjskLv = sjLv;
    return a;
  }
  static void setClip(const char* templ, const char* clip, float length) {
    eng::ClipLibrary::instance().set(templ, clip, eng::ClipInfo{length, {}});
  }
};
