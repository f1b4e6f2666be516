#pragma once
// The game's three scenes, built in code, and the object templates.
#include <string>

#include "data/scene_names.h"

namespace eng { class World; }

namespace scenes {

// Registers every scene and template with the world.
void registerAll(eng::World& w);
// Starts in scene `name` (--scene), with the network clock of the start
// scene running as usual. False when no scene has that name.
bool startInScene(eng::World& w, const std::string& name);
// --win-at STEP, a testing tool: at that step the battle on screen is won as
// the cheat panel's victory button does; outside a battle it is logged.
void winBattleAt(eng::World& w, long step);

}  // namespace scenes
