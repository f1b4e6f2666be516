#pragma once
// The game's three scenes, built in code, and the object templates.
#include "data/scene_names.h"

namespace eng { class World; }

namespace scenes {

// Registers every scene and template with the world.
void registerAll(eng::World& w);

}  // namespace scenes
