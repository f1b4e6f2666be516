#pragma once
#include <map>
// A bare battle world for soldiers, towers, turrets, ranged heroes and shots:
// the data object, a director whose own steps are held back (its lists are
// filled by hand), our templates, and still monsters that record every hit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/director/SpawnManager.h"
#include "data/SingtonData.h"
#include "enemies/EneBeDam.h"
#include "enemies/GuaiBase.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"
#include "heroes/base/unit_common.h"
#include "heroes/units/unit_templates.h"
#include "platform/files.h"
#include "platform/random.h"

struct Hit {
  std::string sender;
  eng::SceneObject* monster;
  int skill;
  GameData::HeroType ht;
  int lv;
};

class UnitWorld : public ::testing::Test {
 protected:
  using HT = GameData::HeroType;
  using QS = GameData::QishiState;
  std::filesystem::path dir;
  SpawnManager* spm = nullptr;
  std::vector<Hit> hits;

  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("cg-units-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    plat::setDataDir(dir.string());
    plat::seedRandom(1);
    eng::resetWorld();
    SingtonData::destroyInstanceForTests();
    SingtonData::getInstance();
    registerUnitTemplates(eng::world());
    eng::SceneObject* d = eng::world().create("SpawnManager");
    d->tag = GameData::tagSpwan;
    spm = d->add<SpawnManager>();
    spm->setEnabled(false);  // lists only: no waves, no heroes of its own
    units::hitObserver() = [this](eng::SceneObject* s, eng::SceneObject* m, const AttackArgsPtr& a) {
      hits.push_back({s ? s->name : "", m, a->skill_ID, a->hType, a->skill_lv});
    };
  }
  void TearDown() override {
    units::hitObserver() = nullptr;
    eng::resetWorld();
    SingtonData::destroyInstanceForTests();
    std::filesystem::remove_all(dir);
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) eng::world().step();
  }
  void run(float seconds) { step(int(seconds / (eng::Time::kStep * eng::world().time().timeScale) + 0.5f)); }

  // A monster that stands still and takes hits; listed in spawn order.
  // Its life is large unless a test gives one: the real hit path can kill it.
  GuaiBase* monster(Vector3 p, double life = 1e9) {
    eng::SceneObject* o = eng::world().create("guai");
    o->localPosition = p;
    auto* g = o->add<GuaiBase>();
    o->add<EneBeDam>();
    g->_life_begin = g->_life_now = life;
    SpawnManager::GuaiStruct e;
    e.setValue(o->ref(), GameData::GuaiType::SlameHg);
    spm->guaiStructList.push_back(e);
    objectOf[g] = o;
    return g;
  }
  // Monsters by their record, kept so counting hits never touches a monster already gone.
  std::map<const GuaiBase*, const eng::SceneObject*> objectOf;
  template <class T>
  T* make(const std::string& templ, Vector3 p) {
    eng::SceneObject* o = eng::world().instantiate(templ, p);
    return o ? o->get<T>() : nullptr;
  }
  int count(const std::string& name) const {
    int n = 0;
    eng::world().forEach([&](eng::SceneObject& o) { n += o.name == name && !o.destroyRequested(); });
    return n;
  }
  int hitsOn(const GuaiBase* g) const {
    int n = 0;
    auto it = objectOf.find(g);
    const eng::SceneObject* o = it != objectOf.end() ? it->second : nullptr;
    for (auto& h : hits) n += h.monster == o;
    return n;
  }
};
