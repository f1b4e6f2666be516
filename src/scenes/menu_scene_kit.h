#pragma once
// What the menu screens' builders share (menu_scene_*.cpp): taps bound to a
// component through its weak handle, coloured texts, the blue menu button and
// the tiles of the card and forge grids.
#include <functional>
#include <string>

#include "data/GameData.h"
#include "engine/ui.h"
#include "scenes/menu_scene_parts.h"
#include "scenes/scene_common.h"

namespace scenes::menu::kit {

// A tap on o's button calls fn (a member function of C, or a callable taking
// C&) while the component behind r is alive.
template <class C, class F>
void onTap(eng::SceneObject* o, eng::Ref<C> r, F fn) {
  if (auto* b = o ? o->get<eng::Button>() : nullptr)
    b->addListener([r, fn] { if (auto* c = r.get()) std::invoke(fn, *c); });
}

inline eng::Ref<eng::SceneObject> text(const std::string& name, eng::SceneObject* parent, const std::string& s,
                                       int size, eng::Vec2 pos, eng::Vec2 box, eng::Color c = {1, 1, 1, 1}) {
  auto* t = makeText(name, parent, s, size, pos, box);
  t->color = c;
  return t->owner()->ref();
}

// A text aligned in its box, for the screens that keep the text itself.
inline eng::Ref<eng::Text> alignedText(const std::string& name, eng::SceneObject* parent, const std::string& s,
                                       int size, eng::Vec2 pos, eng::Vec2 box,
                                       eng::Text::Align al = eng::Text::Align::Center) {
  auto* t = makeText(name, parent, s, size, pos, box);
  t->align = al;
  return t->ref<eng::Text>();
}

// A button drawn with the menu's blue sprite, tinted white.
inline eng::SceneObject* blueButton(const std::string& name, eng::SceneObject* parent, const std::string& label,
                                    eng::Vec2 pos, eng::Vec2 size) {
  auto* b = button(name, parent, label, pos, size, {1, 1, 1, 1});
  b->get<eng::Image>()->sprite = GameData::btnPos_lan;
  return b;
}

// A grid tile: a tappable panel with a button, and its selection frame
// "kuang" (four yellow edges, for the tile's bean to show and hide).
inline eng::SceneObject* tile(const std::string& name, eng::SceneObject* grid, eng::Vec2 at, eng::Vec2 size) {
  auto* o = panel(name, grid, at, size, {0.2f, 0.25f, 0.36f, 1});
  o->get<eng::Image>()->raycastTarget = true;
  o->add<eng::Button>();
  return o;
}
inline eng::SceneObject* selectFrame(eng::SceneObject* tile, eng::Vec2 size) {
  auto* kuang = eng::makeUI("kuang", tile, {0, 0}, size);
  const eng::Color y{1, 0.85f, 0.3f, 1};
  panel("top", kuang, {0, size.y / 2 - 2}, {size.x, 4}, y);
  panel("bottom", kuang, {0, -size.y / 2 + 2}, {size.x, 4}, y);
  panel("left", kuang, {-size.x / 2 + 2, 0}, {4, size.y}, y);
  panel("right", kuang, {size.x / 2 - 2, 0}, {4, size.y}, y);
  return kuang;
}

}  // namespace scenes::menu::kit
