#pragma once
// A headless battle with no waves and no running director: the tests place
// monsters and units themselves, drive the crystal's skill steps and watch
// every hit delivery.
#include <vector>

#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/director/HeroHandlMSG.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "battle_fixture.h"
#include "enemies/GuaiCtrl.h"
#include "heroes/base/HeroBase.h"

// Runs the crystal's skill steps once per frame (the crystal's own frame is off).
class SkillDriver : public eng::Component {
 public:
  void update() override {
    if (auto* sj = battle::crystal()) sj->upSkills();
  }
};

class SkillWorld : public BattleWorld {
 protected:
  using GT = GameData::GuaiType;
  using HT = GameData::HeroType;
  std::vector<skillfx::Delivery> hits;
  ShuijingManager* sj = nullptr;

  void SetUp() override {
    BattleWorld::SetUp();
    skillfx::observer = [this](const skillfx::Delivery& d) { hits.push_back(d); };
  }
  void TearDown() override {
    skillfx::observer = nullptr;
    BattleWorld::TearDown();
  }
  // A battle without waves; the crystal's skills run through the driver.
  void enterQuiet() {
    enter("1-2:cryWar");
    sj = battle::crystal();
    ASSERT_NE(sj, nullptr);
    sj->setEnabled(false);
    sj->gong = 101;
    spm().guaiStructList.clear();
    spm().heroListOnline.clear();
    eng::world().create("driver")->add<SkillDriver>();
    hits.clear();
  }
  SpawnManager& spm() { return *battle::spawnMgr(); }
  Vector3 crystalPos() { return sj->obj().position(); }
  // A monster that stands still and keeps its life (its behaviour is off).
  eng::SceneObject* monster(Vector3 pos, double life = 1000, GT gt = GT::SlameHg) {
    auto* o = eng::world().instantiate(SpawnManager::monsterTemplate(gt), pos);
    auto* g = o->get<GuaiCtrl>();
    g->_gt = gt;
    g->_life_begin = g->_life_now = life;
    g->isbeCtrl = true;
    g->setEnabled(false);
    SpawnManager::GuaiStruct e;
    e.setValue(o->ref(), gt);
    spm().guaiStructList.push_back(e);
    return o;
  }
  // A unit on the field with a router (a hero unless npt says soldier).
  eng::SceneObject* unit(Vector3 pos, GameData::NpcTp npt = GameData::NpcTp::hero, HT ht = HT::Qishi,
                         double lifeNow = 100) {
    auto* o = eng::world().create(npt == GameData::NpcTp::hero ? "hero" : "bing");
    o->setPosition(pos);
    auto* h = o->add<HeroBase>();
    h->npt = npt;
    h->ht = ht;
    h->isOnline = true;
    h->_life_begin = 100;
    h->_life_now = lifeNow;
    h->setEnabled(false);
    o->add<HeroHandlMSG>();
    SpawnManager::HeroStruct e;
    e.setValue(o->ref(), ht);
    spm().heroListOnline.push_back(e);
    return o;
  }
  int hitsOn(const eng::SceneObject* target) const {
    int n = 0;
    for (auto& d : hits) n += d.target == target;
    return n;
  }
  // The hero-side records delivered, in order.
  std::vector<AttackArgsPtr> records() const {
    std::vector<AttackArgsPtr> out;
    for (auto& d : hits)
      if (d.hit) out.push_back(d.hit);
    return out;
  }
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> out;
    eng::world().forEach([&](eng::SceneObject& o) {
      if (!o.destroyRequested())
        if (auto* c = o.get<T>()) out.push_back(c);
    });
    return out;
  }
};
