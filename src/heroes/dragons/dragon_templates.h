#pragma once
namespace eng { class World; }

// The earth dragon, sky dragon, iron giant and Yuangu templates with their
// behaviours, the little dragon, and the objects they raise: vortex stages,
// tornado, fire bolt, iron ball and spinning blade.
void registerDragonTemplates(eng::World& w);
