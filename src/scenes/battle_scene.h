#pragma once
namespace eng { class World; }

namespace scenes {
// The battle scene "Battle2": camera, managers, crystal, HUD canvas and the
// templates the battle instantiates.
void buildBattleScene(eng::World& w);
}  // namespace scenes
