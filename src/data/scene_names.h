#pragma once
// The names of the game's three scenes; the scenes themselves are built in src/scenes/.
namespace scenes {

inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kMenuScene = "0508";
inline constexpr const char* kBattleScene = "Battle2";

}  // namespace scenes
