#pragma once
// Gives the card spell and trap templates their behaviour.
namespace eng { class World; }

namespace cards {
void registerCardTemplates(eng::World& w);
}
