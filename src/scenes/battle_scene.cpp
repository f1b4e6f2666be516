#include "scenes/battle_scene.h"

#include "battle/HeroHandlMSG.h"
#include "battle/ShuijingManager.h"
#include "data/GameData.h"
#include "battle/zidan_crystl_templates.h"
#include "enemies/projectiles/enemy_shots.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "scenes/battle_scene_parts.h"
#include "scenes/battle_templates.h"

namespace scenes {
namespace {

void buildCrystal(eng::World& w) {
  auto* sj = w.create("shuijing");
  sj->tag = GameData::tagShuij;
  sj->localPosition = {-5.2f, 0.4f, 0};
  auto* sr = sj->add<eng::SpriteRenderer>();
  sr->size = {1.2f, 1.6f};
  sr->color = {0.4f, 0.8f, 1, 1};
  sj->add<ShuijingManager>();
  sj->add<HeroHandlMSG>();
}

}  // namespace

// One place builds the whole battle scene: a subsystem that needs objects in
// it adds its build function with one line here.
void buildBattleScene(eng::World& w) {
  registerBattleTemplates(w);
  buildBattleManagers(w);
  buildBattleField(w);
  buildCrystal(w);
  buildBattleHud(w);
  buildCrystalSkills(w);
  registerSkillTemplates(w);
  enemyshots::registerTemplates(w);
}

}  // namespace scenes
