/*
 * Collects what is to be drawn and sorts it back to front, world sprites and canvases separately.
 * Both sorts are stable, so equal entries keep the order in which the tree walk or the root list
 * gave them.
 */
#include "sdl/draw_order.h"

#include <algorithm>

#include "engine/clip.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace sdlfront {

void worldSprites(const eng::World& w, std::vector<SpriteItem>& out, std::vector<eng::SceneObject*>* texts) {
  out.clear();
  if (texts) texts->clear();
  w.forEach([&](eng::SceneObject& o) {
    if (o.destroyRequested() || !o.activeInHierarchy() || o.isUI()) return;
    if (texts)
      if (auto* t = o.get<eng::Text>(); t && t->enabled() && !t->text.empty()) texts->push_back(&o);
    auto* s = o.get<eng::SpriteRenderer>();
    if (s && (!s->visible || !s->enabled())) s = nullptr;
    auto* cp = o.get<eng::ClipPlayer>();
    if (cp && (!cp->enabled() || cp->lastClip().empty())) cp = nullptr;
    // A clip without a visible sprite is still listed, with sorting order 0.
    if (s || cp) out.push_back({&o, s, cp, s ? s->sortingOrder : 0, o.position().z});
  });
  std::stable_sort(out.begin(), out.end(), [](const SpriteItem& a, const SpriteItem& b) {
    // Order decides first: order 1 at z = 9 comes after order 0 at z = 2. Within one order, z = 9
    // comes before z = 2.
    return a.order != b.order ? a.order < b.order : a.z > b.z;
  });
}

std::vector<eng::SceneObject*> canvasesInOrder(const eng::World& w) {
  std::vector<std::pair<int, eng::SceneObject*>> found;
  for (eng::SceneObject* r : w.roots()) {
    auto* c = r->get<eng::Canvas>();
    // activeSelf is enough here, since a root has no parent that could switch it off.
    if (c && c->enabled() && r->activeSelf() && !r->destroyRequested()) found.push_back({c->sortingOrder, r});
  }
  std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<eng::SceneObject*> out;
  for (auto& f : found) out.push_back(f.second);
  return out;
}

}  // namespace sdlfront
