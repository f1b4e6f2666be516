#pragma once
// Hero worlds for the dragons, the iron giant and Yuangu: every hit delivered
// to a monster is recorded with its skill id, and saved levels are set per test.
#include <map>
#include <string>
#include <vector>

#include "battle/skills/zidan_crystl_shared.h"
#include "data/SingtonData.h"
#include "platform/resources.h"
#include "hero_fixture.h"

struct DragonHit {
  eng::SceneObject* monster;
  int skill;
};

class DragonWorld : public HeroWorld {
 protected:
  void SetUp() override {
    // The game's clip lengths: the heroes' moments must fall inside their clips.
    if (auto clips = plat::loadTextResource("clips")) eng::ClipLibrary::instance().load(*clips);
    HeroWorld::SetUp();
    skillfx::observer = [this](const skillfx::Delivery& d) {
      if (d.hit) hits.push_back({d.target, d.hit->skill_ID});
    };
  }
  void TearDown() override {
    skillfx::observer = nullptr;
    HeroWorld::TearDown();
    eng::ClipLibrary::instance().clear();
  }
  int hitsOn(const GuaiCtrl* g, int skill) const {
    int n = 0;
    for (auto& h : hits) n += h.monster == &g->obj() && h.skill == skill;
    return n;
  }
  int hitsWith(int skill) const {
    int n = 0;
    for (auto& h : hits) n += h.skill == skill;
    return n;
  }
  int count(const std::string& name) const {
    int n = 0;
    eng::world().forEach([&](eng::SceneObject& o) { n += o.name == name && !o.destroyRequested(); });
    return n;
  }
  std::vector<eng::SceneObject*> objectsNamed(const std::string& name) const {
    std::vector<eng::SceneObject*> v;
    eng::world().forEach([&](eng::SceneObject& o) {
      if (o.name == name && !o.destroyRequested()) v.push_back(&o);
    });
    return v;
  }
  static SavedHeroMsg& saved(GameData::HeroType ht) { return SingtonData::getInstance().s_dataObj(ht); }
  static const FatRect& warRect() { return SingtonData::getInstance().warRect; }
  int raisedCount(int id) const {
    int n = 0;
    for (auto& r : raised) n += r.id == id;
    return n;
  }
  std::vector<DragonHit> hits;
};
