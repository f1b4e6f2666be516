#pragma once
// The crystal with its circles, and the battle HUD, built into "Battle2".
namespace eng { class World; }

namespace battle {

// The crystal "shuijing" and its children: models, menu, circles, pips.
void buildCrystal(eng::World& w);
// The HUD on "Canvas" (tag "UI"): counters, hero bar, energy meter, pause,
// shortage popup, floating texts and the result dialog. Reuses a "Canvas"
// and panels the scene already has.
void buildHud(eng::World& w);

}  // namespace battle
