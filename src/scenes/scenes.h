#pragma once
// The game's three scenes, built in code, and the object templates.
namespace eng { class World; }

namespace scenes {

inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kMenuScene = "0508";
inline constexpr const char* kBattleScene = "Battle2";

// Registers every scene and template with the world.
void registerAll(eng::World& w);

}  // namespace scenes
