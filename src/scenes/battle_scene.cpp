#include "scenes/battle_scene.h"

#include "battle/AudioManager.h"
#include "battle/CamManager.h"
#include "battle/EffectManager.h"
#include "battle/HeroHandlMSG.h"
#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "battle/build_battle.h"
#include "battle/cam_shake.h"
#include "data/GameData.h"
#include "enemies/monster_templates.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "scenes/scene_common.h"

namespace scenes {
namespace {

eng::SceneObject* tagged(eng::World& w, const char* name, const std::string& tag) {
  auto* o = w.create(name);
  o->tag = tag;
  return o;
}

void buildManagers(eng::World& w) {
  auto* cam = addCamera(w);
  cam->add<CamManager>();
  cam->add<cam_shake>();
  addCommonSet(w);
  tagged(w, "EffectManager", GameData::tagEff)->add<EffectManager>();
  tagged(w, "AudioManager", GameData::tagAudio)->add<AudioManager>();
  tagged(w, "SpawnManager", GameData::tagSpwan)->add<SpawnManager>();
}

}  // namespace

void buildBattleScene(eng::World& w) {
  buildManagers(w);
  battle::buildCrystal(w);
  battle::buildHud(w);
  registerMonsterTemplates(w);
}

}  // namespace scenes
