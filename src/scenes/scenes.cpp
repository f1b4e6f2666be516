#include "scenes/scenes.h"

#include "battle/director/battle_dump.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "economy/gomore.h"
#include "engine/world.h"
#include "scenes/battle_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/scene_common.h"
#include "scenes/start_scene.h"

namespace scenes {
namespace {
bool dataReady() { return SingtonData::hasInstance(); }
}  // namespace

void registerAll(eng::World& w) {
  w.registerScene(kStartScene, buildStartScene);
  w.registerScene(kMenuScene, buildMenuScene);
  w.registerScene(kBattleScene, buildBattleScene);
  battle::registerDumpSection();

  // The data object reads the network clock and the screen through these.
  SingtonData::netTimeSource = [] {
    gomore* g = gomore::Instance.get();
    return g ? g->netTime : plat::DateTime::minValue();
  };
  SingtonData::screenSizeSource = [] { return std::pair{eng::world().screenWidth(), eng::world().screenHeight()}; };
  // Saving marks the record; it is written once at the end of the step and
  // before a scene is replaced.
  w.addEndOfStepHook([] {
    if (!dataReady()) return;
    // A failed write is retried at the next step; meanwhile the player is told.
    if (!SingtonData::getInstance().flushSave()) addSaveNotice();
  });
  w.addSceneChangeHook([](const std::string&) { if (dataReady()) SingtonData::getInstance().flushSave(); });
}

bool startInScene(eng::World& w, const std::string& name) {
  if (!w.hasScene(name)) return false;
  if (name != kStartScene && !gomore::Instance) {
    // The start scene's network clock and video object, kept across loads.
    auto* gm = w.create("GroMo");
    gm->tag = GameData::tagGromo;
    gm->add<gomore>();
  }
  w.loadScene(name);
  return true;
}

}  // namespace scenes
