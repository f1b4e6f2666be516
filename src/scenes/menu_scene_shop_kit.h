#pragma once
// Helpers the shop's builders share (menu_scene_shop*.cpp).
#include <string>

#include "data/GameData.h"
#include "economy/ShopMgr.h"
#include "engine/ui.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/scene_common.h"

namespace scenes::menu::shopkit {

inline const eng::Color kCell{0.2f, 0.24f, 0.34f, 1}, kGold{1, 0.85f, 0.35f, 1}, kDim{1, 1, 1, 0.75f};

template <class T>
void on(eng::SceneObject* o, eng::Ref<T> t, void (T::*fn)()) {
  if (auto* b = o ? o->get<eng::Button>() : nullptr) b->addListener([t, fn] { if (auto* m = t.get()) (m->*fn)(); });
}
// A button drawn with the shop's own sprites (blue or grey), tinted white.
inline eng::SceneObject* sbtn(const std::string& name, eng::SceneObject* parent, const std::string& label, eng::Vec2 pos,
                              eng::Vec2 size) {
  auto* b = button(name, parent, label, pos, size, {1, 1, 1, 1});
  b->get<eng::Image>()->sprite = GameData::btnPos_lan;
  return b;
}
inline eng::Ref<eng::SceneObject> txt(const std::string& name, eng::SceneObject* parent, const std::string& s, int size,
                                      eng::Vec2 pos, eng::Vec2 box, eng::Color c = {1, 1, 1, 1}) {
  auto* t = makeText(name, parent, s, size, pos, box);
  t->color = c;
  return t->owner()->ref();
}

// The six chests of the opening panel `p`, at `at`, under the item cells
// (menu_scene_shop_open.cpp).
void buildChests(eng::SceneObject* p, ShopMgr& s, eng::Vec2 at);
// What each box holds (boxPershow1..3) and the special offer's details
// (showSale), over the shop's `box` (menu_scene_shop_info.cpp).
void buildInfoPanels(eng::SceneObject* box, ShopMgr& s, eng::Ref<ShopMgr> mgr);

}  // namespace scenes::menu::shopkit
