#pragma once
// Templates of the soldiers, towers, turret pips, the sniper, the mage, the
// heavy swordsman and every shot they fire, as labelled shapes with clip
// players. Run after the effect and hero templates: the templates named here
// replace those of the same name.
#include <string>

namespace eng {
class World;
class SceneObject;
}  // namespace eng

void registerUnitTemplates(eng::World& w);

// The template name of effect `id` (secondary when `second`) among ours; "" when not ours.
std::string unitEffectTemplate(int id, bool second);
// A copy of our template for that effect id, named as the effect manager names it.
eng::SceneObject* instantiateUnitEffect(int id, bool second);
