#pragma once
// Helpers the pre-battle panel's builders share (menu_scene_war*.cpp).
#include <cmath>
#include <string>

#include "engine/ui.h"
#include "menu/WarConfig.h"
#include "scenes/menu_scene_kit.h"

namespace scenes::menu::war {

using WRef = eng::Ref<WarConfig>;
inline const eng::Color kPlain{0.35f, 0.38f, 0.48f, 1}, kLit{0.85f, 0.55f, 0.15f, 1},
    kLock{0.06f, 0.07f, 0.1f, 0.96f}, kGold{1, 0.9f, 0.6f, 1};

using kit::onTap;
using kit::text;
inline void on(eng::SceneObject* o, WRef w, void (WarConfig::*fn)()) { onTap(o, w, fn); }
// The round lock badge laid over a round icon: opaque, so nothing under it shows.
inline const std::string kLockRound = "界面/通用界面/锁圆";
// A lock mark, which swallows taps: over a round (square-boxed) icon the round
// badge with its label low on it, over a wide button a dark cover.
inline eng::SceneObject* lockMark(const std::string& name, eng::SceneObject* p, eng::Vec2 size,
                                  const std::string& label) {
  const bool round = std::fabs(size.x - size.y) < 1;
  auto* l = panel(name, p, {0, 0}, size, round ? eng::Color{1, 1, 1, 1} : kLock, round ? kLockRound : "");
  l->get<eng::Image>()->raycastTarget = true;
  makeText("txt", l, label, round && size.y >= 90 ? 18 : 14, {0, round ? -size.y * 0.24f : 0}, size);
  return l;
}
// A full-panel cover for a sub-view, with its own box; starts hidden.
inline eng::SceneObject* cover(const std::string& name, eng::SceneObject* p, eng::Vec2 size) {
  auto* o = eng::makeUI(name, p, {0, 0}, {1160, 680});  // over the panel's box
  auto* shade = o->add<eng::Image>();
  shade->color = {0, 0, 0, 0.5f};
  shade->raycastTarget = true;
  auto* box = panel("box", o, {0, 0}, size, {0.18f, 0.21f, 0.3f, 1});
  box->get<eng::Image>()->raycastTarget = true;
  o->setActive(false);
  return o;
}

// The card slots on the panel's box and the card pool over the panel (menu_scene_war_cards.cpp).
void buildCardSlots(WarConfig& w, WRef wr, eng::SceneObject* box);
void buildCardPool(WarConfig& w, WRef wr, eng::SceneObject* root);
void buildSlotDialog(WarConfig& w, WRef wr, eng::SceneObject* root);
// Round 1-2's tutorial overlays over the pools, the defence-line tutorials
// (menu_scene_war_teach.cpp).
void buildWarTeach(Menu& m, WarConfig& w, eng::SceneObject* root);
// A hint over the panel with its text and a button that closes it.
eng::SceneObject* hint(const std::string& name, eng::SceneObject* root, const std::string& say, WRef wr,
                       void (WarConfig::*close)());

}  // namespace scenes::menu::war
