#pragma once
// Special monster kinds in a real "Battle2": monsters made with their own
// kind's set-up (attack kind, ranges, timers), projectiles counted by class.
#include <functional>
#include <vector>

#include "monsters_fixture.h"

class SpecialWorld : public MonsterWorld {
 protected:
  // A monster of kind gt at pos with its kind's set-up, listed and started.
  eng::Ref<GuaiCtrl> make(GT gt, Vector3 pos, double life = 1000) {
    const char* templ = SpawnManager::monsterTemplate(gt);
    auto* o = eng::world().instantiate(*templ ? templ : "slHuang", pos);
    auto* g = o->get<GuaiCtrl>();
    g->initSetByType(gt);
    g->_life_begin = g->_life_now = life;
    spm().guaiStructList.push_back({o->ref(), gt});
    step();
    return g->ref<GuaiCtrl>();
  }
  static const char* templOf(GT gt) {
    const char* t = SpawnManager::monsterTemplate(gt);
    return *t ? t : "slHuang";
  }
  template <class T>
  static int live() {
    int n = 0;
    eng::world().forEach([&](eng::SceneObject& o) {
      if (!o.destroyRequested() && o.get<T>()) ++n;
    });
    return n;
  }
  int monstersOf(GT gt) {
    int n = 0;
    for (auto& g : spm().guaiStructList)
      if (g.guiaType == gt && g.obj) ++n;
    return n;
  }
  // Steps until pred holds or `seconds` pass; the game time it took, or -1.
  float until(const std::function<bool()>& pred, float seconds) {
    for (float t = 0; t < seconds; t += eng::Time::kStep) {
      if (pred()) return t;
      step();
    }
    return pred() ? seconds : -1;
  }
  static double lifeOf(eng::SceneObject* u) { return u->get<HeroBase>()->_life_now; }
};
