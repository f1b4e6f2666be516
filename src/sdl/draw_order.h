#pragma once
// What is drawn, in which order: world sprites by sorting order, then the
// farther (larger z) first, then by hierarchy order; then the canvases by
// their sorting order.
#include <vector>

namespace eng {
class World;
class SceneObject;
class SpriteRenderer;
class ClipPlayer;
}  // namespace eng

namespace sdlfront {

struct SpriteItem {
  eng::SceneObject* obj;
  eng::SpriteRenderer* sprite;  // null: an object with only a clip playing
  eng::ClipPlayer* clip;        // null when no clip is shown
  int order = 0;
  float z = 0;
};

// Visible sprites and playing clips of active world objects, back to front,
// found in one walk of the tree into `out` (reused from frame to frame).
// Texts on world objects (prices on the crystal's menu) go into `texts`.
void worldSprites(const eng::World& w, std::vector<SpriteItem>& out, std::vector<eng::SceneObject*>* texts = nullptr);
inline std::vector<SpriteItem> worldSprites(const eng::World& w) {
  std::vector<SpriteItem> out;
  worldSprites(w, out);
  return out;
}
// Active canvas roots, back to front (ties keep hierarchy order).
std::vector<eng::SceneObject*> canvasesInOrder(const eng::World& w);

}  // namespace sdlfront
