#include "sdl/draw_order.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace sdlfront {

std::vector<SpriteItem> worldSprites(const eng::World& w) {
  std::vector<SpriteItem> out;
  w.forEach([&](eng::SceneObject& o) {
    if (o.destroyRequested() || !o.activeInHierarchy()) return;
    auto* s = o.get<eng::SpriteRenderer>();
    if (!s || !s->visible || !s->enabled() || o.isUI()) return;
    out.push_back({&o, s});
  });
  std::stable_sort(out.begin(), out.end(),
                   [](const SpriteItem& a, const SpriteItem& b) { return a.sprite->sortingOrder < b.sprite->sortingOrder; });
  return out;
}

std::vector<eng::SceneObject*> canvasesInOrder(const eng::World& w) {
  std::vector<std::pair<int, eng::SceneObject*>> found;
  for (eng::SceneObject* r : w.roots()) {
    auto* c = r->get<eng::Canvas>();
    if (c && c->enabled() && r->activeSelf() && !r->destroyRequested()) found.push_back({c->sortingOrder, r});
  }
  std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<eng::SceneObject*> out;
  for (auto& f : found) out.push_back(f.second);
  return out;
}

}  // namespace sdlfront
