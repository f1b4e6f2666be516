#include "sdl/draw_order.h"

#include <algorithm>

#include "engine/clip.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace sdlfront {

void worldSprites(const eng::World& w, std::vector<SpriteItem>& out) {
  out.clear();
  w.forEach([&](eng::SceneObject& o) {
    if (o.destroyRequested() || !o.activeInHierarchy() || o.isUI()) return;
    auto* s = o.get<eng::SpriteRenderer>();
    if (s && (!s->visible || !s->enabled())) s = nullptr;
    auto* cp = o.get<eng::ClipPlayer>();
    if (cp && (!cp->enabled() || cp->lastClip().empty())) cp = nullptr;
    if (s || cp) out.push_back({&o, s, cp});
  });
  auto order = [](const SpriteItem& i) { return i.sprite ? i.sprite->sortingOrder : 0; };
  std::stable_sort(out.begin(), out.end(), [&](const SpriteItem& a, const SpriteItem& b) { return order(a) < order(b); });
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
