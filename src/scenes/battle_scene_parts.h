#pragma once
// The pieces of the "Battle2" scene, one function per part; battle_scene.cpp
// calls them in order. A subsystem that needs objects in the scene adds a
// function here and one line in buildBattleScene().
namespace eng {
class World;
class SceneObject;
}  // namespace eng

namespace scenes {

// Main camera (CamManager, cam_shake), CommonSet, the effect manager, the
// sound object "AudioManager" and the director.
void buildBattleManagers(eng::World& w);
// The floor tagged "diban" over the battle rectangle and the chapter scenery.
void buildBattleField(eng::World& w);
// The HUD canvas "Canvas" (tag "UI") with every panel the HUD, the energy
// meter, the result dialog, the bonus offer and the tutorials use, each
// wired to the field it fills. Runs after the crystal is built.
eng::SceneObject* buildBattleHud(eng::World& w);
// The hidden cheat panel "Canvas/AtstUIM" (after the HUD, so it lies on top).
void buildCheatPanel(eng::World& w);

}  // namespace scenes
