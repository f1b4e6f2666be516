#pragma once
// Templates of the crystal's skill objects and of the dispatcher's
// projectiles (stand-ins where the hero side has none yet), and the crystal's
// skill pictures and muzzle.
namespace eng { class World; }

void registerSkillTemplates(eng::World& w);
// Adds the shield, slow-aura and wind pictures and the muzzle under the crystal.
void buildCrystalSkills(eng::World& w);
