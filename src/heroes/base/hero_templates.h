#pragma once
namespace eng { class World; }

// The hero templates of the battle (one per kind the director creates), the
// summon effect and the sword wave when nothing else provides them, and the
// battlefield floor that move orders are tapped on.
void registerHeroTemplates(eng::World& w);
