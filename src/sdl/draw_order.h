#pragma once
// What is drawn, in which order: world sprites by sorting order, then by
// hierarchy order; then the canvases by their sorting order.
#include <vector>

namespace eng {
class World;
class SceneObject;
class SpriteRenderer;
}  // namespace eng

namespace sdlfront {

struct SpriteItem {
  eng::SceneObject* obj;
  eng::SpriteRenderer* sprite;
};

// Visible sprites of active world objects, back to front.
std::vector<SpriteItem> worldSprites(const eng::World& w);
// Active canvas roots, back to front (ties keep hierarchy order).
std::vector<eng::SceneObject*> canvasesInOrder(const eng::World& w);

}  // namespace sdlfront
