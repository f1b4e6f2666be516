#include "scenes/battle_scene.h"

#include "battle/AudioManager.h"
#include "battle/CamManager.h"
#include "battle/EffectManager.h"
#include "battle/HeroHandlMSG.h"
#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "battle/cam_shake.h"
#include "data/GameData.h"
#include "enemies/monster_templates.h"
#include "heroes/hero_templates.h"
#include "heroes/unit_templates.h"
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

void buildCrystal(eng::World& w) {
  auto* sj = tagged(w, "shuijing", GameData::tagShuij);
  sj->localPosition = {-5.2f, 0.4f, 0};
  auto* sr = sj->add<eng::SpriteRenderer>();
  sr->size = {1.2f, 1.6f};
  sr->color = {0.4f, 0.8f, 1, 1};
  sj->add<ShuijingManager>();
  sj->add<HeroHandlMSG>();
}

void buildHud(eng::World& w) {
  auto* canvas = addCanvas(w);
  canvas->tag = GameData::tagUi;
  auto* top = eng::makeUI("PanelTop", canvas, {0, -50}, {1280, 100});
  top->anchor = {0.5f, 1};
  // Active when built so the director finds it; the director hides it.
  makeButton("ButtonNX", top, "下一波", {520, 0}, {160, 70});
  auto* right = eng::makeUI("PanelRight", canvas, {-90, 0}, {180, 720});
  right->anchor = {1, 0.5f};
  eng::makeUI("MSKpanal", right, {0, -200}, {160, 60});
  canvas->add<UIManager>();
}

}  // namespace

void buildBattleScene(eng::World& w) {
  buildManagers(w);
  buildCrystal(w);
  buildHud(w);
  registerMonsterTemplates(w);
  registerHeroTemplates(w);
  registerUnitTemplates(w);  // after the effect and hero templates: replaces same names
}

}  // namespace scenes
