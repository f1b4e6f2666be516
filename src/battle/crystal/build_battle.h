#pragma once
// The crystal with its circles, built into "Battle2".
namespace eng { class World; }

namespace battle {

// The crystal "shuijing" and its children: models, menu, circles, pips.
// Takes the chapter scenery the field already has.
void buildCrystal(eng::World& w);

}  // namespace battle
