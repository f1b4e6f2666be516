#pragma once
// The templates the battle instantiates, registered by name when "Battle2" is
// built. Templates without art are labelled shapes. Each subsystem adds its own
// templates through one function called from registerBattleTemplates().
#include <functional>
#include <string>

#include "engine/math.h"

namespace eng {
class World;
class SceneObject;
}  // namespace eng

namespace templates {

using TemplatePart = std::function<void(eng::SceneObject& root)>;

// How a template without art looks.
struct ShapeLook {
  eng::Vec2 size{0.6f, 0.6f};
  eng::Color color{1, 1, 1, 1};
  bool circle = false;
  int sortingOrder = 10;
  eng::Vec3 scale{1, 1, 1};
};

// Registers `name` as a labelled shape with a clip player (clip set = name)
// and whatever `part` adds.
void registerShape(eng::World& w, const std::string& name, ShapeLook look, TemplatePart part = {});

// Gives an effect template its behaviour (a projectile's flight, a tower's aim,
// a coin's hop). The part runs after the shape is built, and the copy no
// longer removes itself when its clip ends: the behaviour owns its life.
// May be called before or after the scene is built; a later call replaces.
void setEffectBehaviour(const std::string& templ, TemplatePart part);

// Effects 1-74, secondary effects 1-33, buff marks 1-18, placed effects and
// the card preview: every template the effect manager names.
void registerEffectTemplates(eng::World& w);

// Every battle template: effects, monsters, heroes, soldiers, projectiles.
void registerBattleTemplates(eng::World& w);

}  // namespace templates
