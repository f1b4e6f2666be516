#pragma once
// A basic battle with the card hand, helpers to tap the field and set the hand.
#include <algorithm>
#include <vector>

#include "../battle/crystal_fixture.h"
#include "cards/card_rules.h"
#include "data/SingtonData.h"
#include "engine/camera.h"

class CardWorld : public CrystalWorld {
 protected:
  // Enters the round and deals the hand from `cfg` (scene and round as given).
  void deal(const std::string& battle, std::vector<int> cfg, unsigned seed = 7) {
    enter(battle);
    step();
    data().mysaveData.lsHandCardCfg = std::move(cfg);
    plat::seedRandom(seed);
    ui().initBingCards();
    ui().showWhat(3);
  }
  // A pointer tap at a world point, handled in the next step.
  void tapField(Vector3 p) {
    eng::Vec3 s = eng::world().mainCamera()->worldToScreenPoint(p);
    eng::world().input().queueTap({s.x, s.y});
    step();
  }
  // Steps for `seconds` with every monster but `keep` taken off the field, so
  // the round's own waves stay out of the way.
  void runQuiet(float seconds, const std::vector<eng::Ref<eng::SceneObject>>& keep = {}) {
    const int n = int(seconds / eng::Time::kStep + 0.5f);
    for (int i = 0; i < n; ++i) {
      clearMonsters(keep);
      step();
    }
  }
  void clearMonsters(const std::vector<eng::Ref<eng::SceneObject>>& keep = {}) {
    for (auto& g : spm().guaiStructList) {
      eng::SceneObject* o = g.obj.get();
      if (o && std::none_of(keep.begin(), keep.end(), [o](auto& k) { return k.get() == o; })) o->destroy();
    }
  }
  int gold() { return data().zhaoGold; }
  int countUnits(GameData::HeroType kind) {
    int n = 0;
    for (auto& h : spm().heroListOnline)
      if (h.obj && h.heroType == kind) ++n;
    return n;
  }
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> out;
    eng::world().forEach([&](eng::SceneObject& o) {
      if (auto* t = o.get<T>(); t && !o.destroyRequested()) out.push_back(t);
    });
    return out;
  }
  static std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
};
