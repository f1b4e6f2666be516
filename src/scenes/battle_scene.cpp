#include "scenes/battle_scene.h"

#include "battle/crystal/build_battle.h"
#include "battle/skills/zidan_crystl_templates.h"
#include "cards/card_templates.h"
#include "enemies/projectiles/enemy_shots.h"
#include "heroes/units/unit_templates.h"
#include "heroes/dragons/dragon_templates.h"
#include "engine/world.h"
#include "heroes/base/hero_templates.h"
#include "scenes/battle_scene_parts.h"
#include "battle/effects/templates.h"

namespace scenes {

// One place builds the whole battle scene: a subsystem that needs objects in
// it adds its build function with one line here.
void buildBattleScene(eng::World& w) {
  templates::registerBattleTemplates(w);
  buildBattleManagers(w);
  buildBattleField(w);
  battle::buildCrystal(w);
  buildBattleHud(w);  // after the crystal: the HUD keeps it
  registerHeroTemplates(w);
  registerDragonTemplates(w);  // after the hero templates: gives four kinds their behaviour
  buildCrystalSkills(w);
  registerSkillTemplates(w);
  enemyshots::registerTemplates(w);
  registerUnitTemplates(w);  // after the effect and hero templates: replaces same names
  cards::registerCardTemplates(w);
  buildCheatPanel(w);
}

}  // namespace scenes
