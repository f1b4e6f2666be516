#pragma once
// Pieces the menu scene builders share. Object names are UISetting's field
// names, so "Canvas/jiemian/scrol_sc1/rdAll_sc1/rd3" reads as the field it fills.
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

class UISetting;

namespace scenes::menu {

struct Menu {
  eng::SceneObject* canvas;
  eng::Ref<UISetting> ui;
};

eng::SceneObject* panel(const std::string& name, eng::SceneObject* parent, eng::Vec2 pos, eng::Vec2 size,
                        eng::Color c, const std::string& sprite = {}, eng::Vec2 anchor = {0.5f, 0.5f});
eng::SceneObject* button(const std::string& name, eng::SceneObject* parent, const std::string& label, eng::Vec2 pos,
                         eng::Vec2 size, eng::Color c = {0.85f, 0.55f, 0.15f, 1}, eng::Vec2 anchor = {0.5f, 0.5f});
// Taps on o call fn on the menu controller while it lives.
void bind(eng::SceneObject* o, eng::Ref<UISetting> ui, void (UISetting::*fn)());
// A panel frame with its title and a close button bound to `close`.
eng::SceneObject* frame(Menu& m, const std::string& name, const std::string& title, void (UISetting::*close)(),
                        eng::Vec2 size = {1160, 640});
// Out of sight where the menu hides its panels.
// `control` (on `host`) steps out of sight while the pre-battle panel is up:
// the panel is taller than the others, and a button left under its edge
// peeked out beside the panel's own close button.
void hideUnderWarPanel(eng::SceneObject* host, eng::SceneObject* control, eng::Ref<UISetting> ui);
void hideAway(eng::SceneObject* o);

void buildMain(Menu& m);    // title, currencies, main buttons (menu_scene_main.cpp)
void buildMap(Menu& m);     // round map (menu_scene_map.cpp)
void buildPanels(Menu& m);  // panels and the task and achievement screens (menu_scene_panels.cpp)
void buildHeroPanel(Menu& m);  // the hero panel's content (menu_scene_hero.cpp)
// The pre-battle panel's content on `root` (menu_scene_war.cpp).
void buildWarConfig(Menu& m, eng::SceneObject* root);
// The daily challenges on their frame `root`, opening the panel `war`.
void buildChallenges(eng::SceneObject* root, eng::SceneObject* war);
void buildCards(Menu& m);   // the card screen in the kapai frame (menu_scene_cards.cpp)
void buildShop(Menu& m);    // the shop in its frame (menu_scene_shop.cpp)
void buildQiyuan(Menu& m);  // the blessing boxes in the qiyuan frame (menu_scene_qiyuan.cpp)
void buildDots(Menu& m);    // the red dots and their owner HondMgr (menu_scene_dots.cpp)
void buildSettings(Menu& m);  // the settings dialog in the setting frame (menu_scene_settings.cpp)
void buildForge(Menu& m);   // the forge in the zhuzao frame (menu_scene_forge.cpp)
void buildDaily(Menu& m);   // supply strip, sign-in and idle gold (menu_scene_daily.cpp)
void buildMenuTutorials(Menu& m);  // the menu tutorial panels (menu_scene_teach.cpp)
void buildCardTutorials(Menu& m);  // the card screen's tutorial chain (menu_scene_teach_cards.cpp)

}  // namespace scenes::menu
