#pragma once
// A battle world for the tutorial: taps a prompt's objects as a player would
// and steps until a prompt shows.
#include <functional>

#include "../battle/crystal_fixture.h"
#include "battle/director/SpawnManager.h"
#include "enemies/GuaiBase.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"
#include "tutorial/PanelNew1.h"

class TeachWorld : public CrystalWorld {
 protected:
  TeachWorld() { withTutorial = true; }
  // Steps until `done` holds, at most `steps` steps; false when it never did.
  bool stepUntil(const std::function<bool()>& done, int steps = 3000) {
    for (int i = 0; i < steps; ++i) {
      if (done()) return true;
      step();
    }
    return done();
  }
  bool waitFor(const std::string& path, int steps = 3000) {
    return stepUntil([&] { return active(path); }, steps);
  }
  // Taps the object until `done` holds (a typing panel takes a tap to finish
  // its line and another to go on), at most `taps` taps 15 frames apart.
  bool tapUntil(const std::string& path, const std::function<bool()>& done, int taps = 40) {
    for (int i = 0; i < taps && !done(); ++i) {
      if (active(path)) press(path);
      step(14);
    }
    return done();
  }
  bool tapAway(const std::string& path, int taps = 40) {
    return tapUntil(path, [&] { return !active(path); }, taps);
  }
  float timeScale() { return eng::world().time().timeScale; }
  HeroBase* knight() {
    auto* o = eng::world().findWithTag(GameData::heroTagQishi);
    return o ? o->get<HeroBase>() : nullptr;
  }
  // Kills every monster on the field at once.
  void clearWave() {
    while (!spm().guaiStructList.empty()) {
      auto* o = spm().guaiStructList.front().obj.get();
      spm().removeDeathGuai(o);
      if (o) o->destroy();
    }
    step();
  }
  // Takes the knight off the field for good, as if its object were gone.
  void removeKnight() {
    if (auto* o = eng::world().findWithTag(GameData::heroTagQishi)) o->setActive(false);
  }
  int dialogueStep() {
    auto* p = find("Canvas/showTchNe1")->get<PanelNew1>();
    return p ? p->step : -1;
  }
  // Plays the first battle's opening: the dialogue and the summon.
  void throughDialogue() {
    ASSERT_TRUE(waitFor("Canvas/showTchNe1", 50));
    ASSERT_TRUE(tapAway("Canvas/showTchNe1", 60)) << "dialogue step " << dialogueStep();
  }
};
