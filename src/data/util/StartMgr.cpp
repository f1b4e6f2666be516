#include "data/util/StartMgr.h"

#include "data/SingtonData.h"
#include "data/scene_names.h"
#include "engine/object.h"
#include "engine/world.h"
#include "platform/log.h"

void StartMgr::setUpData() {
  SingtonData& sd = SingtonData::getInstance();
  sd.initDataStart();
  sd.initDataRd1();
}

void StartMgr::start() {
  setUpData();
  // On real time: update() holds game time at 0 until a load runs, so a wait on
  // game time would never end.
  delayRealtime(kMenuDelaySeconds, [this] { load = eng::world().loadSceneAsync(scenes::kMenuScene); });
}

void StartMgr::update() {
  if (!load || load->isDone) {
    eng::world().setTimeScale(0);
    return;
  }
  plat::logDebug("loading::", load->progress);
}

void StartMgr::starGame1() {
  setUpData();
  eng::world().loadScene(scenes::kBattleScene);
}

void StartMgr::loadScene(const std::string&) { eng::world().loadScene(obj().name); }
