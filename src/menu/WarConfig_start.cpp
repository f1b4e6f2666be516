// WarConfig: starting the chosen round.
#include "battle/director/battle_start.h"
#include "data/SingtonData.h"
#include "data/scene_names.h"
#include "engine/world.h"
#include "menu/WarConfig.h"
#include "platform/log.h"

bool WarConfig::comBtnRd() {
  SingtonData& sd = SingtonData::getInstance();
  const bool isNew = sd.ifGameNew;
  battle::BattleChoice c;
  c.sceneNum = sd.sceneNum;
  c.roundNum = sd.roundNum;
  c.mode = sd.roundMod;
  c.degree = GameData::EasyLv::com;
  std::string err;
  if (!battle::prepareBattle(c, err)) {
    plat::logWarn("round node: ", err);
    return false;
  }
  sd.ifGameNew = isNew;  // the battle setup clears it; the round node decided
  setLsDrop(isNew, 0);
  sd.upJobFishData(1);
  sd.SaveMyData();
  eng::world().loadScene(scenes::kBattleScene);
  return true;
}
