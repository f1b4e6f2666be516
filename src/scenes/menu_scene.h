#pragma once
// The menu scene "0508", built in code.
namespace eng { class World; }

namespace scenes {
void buildMenuScene(eng::World& w);
}  // namespace scenes
