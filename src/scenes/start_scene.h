#pragma once
namespace eng { class World; }

namespace scenes {
// The start scene: loading screen, title, network clock and CommonSet.
void buildStartScene(eng::World& w);
}  // namespace scenes
