#pragma once
// Pieces the battle HUD builders share. Object names are the HUD's field
// names, so a path such as "Canvas/panalRtDown/skill2/skHei2/skBtn_per_2"
// reads as the field it fills. Panels without art are labelled shapes.
#include <string>

#include "battle/hud/UIManager.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace scenes::hud {

struct Hud {
  eng::SceneObject* canvas;
  eng::Ref<UIManager> ui;
};

eng::SceneObject* panel(const std::string& name, eng::SceneObject* parent, eng::Vec2 pos, eng::Vec2 size,
                        eng::Color c, eng::Vec2 anchor = {0.5f, 0.5f}, const std::string& sprite = {});
// A small caption in the panel's top-left corner, naming what the panel is.
void caption(eng::SceneObject* o, const std::string& text);
// A centred label over the whole panel.
void label(eng::SceneObject* o, const std::string& text, int px, eng::Color c = {1, 1, 1, 1});
eng::SceneObject* button(const std::string& name, eng::SceneObject* parent, const std::string& label, eng::Vec2 pos,
                         eng::Vec2 size, eng::Vec2 anchor = {0.5f, 0.5f});
// Taps on o call fn on the HUD while it lives.
void bind(eng::SceneObject* o, eng::Ref<UIManager> ui, void (UIManager::*fn)());
// A filled bar image (energy, cooldowns), empty at first.
eng::SceneObject* fill(const std::string& name, eng::SceneObject* parent, eng::Vec2 pos, eng::Vec2 size, eng::Color c,
                       eng::Image::Fill method);

// The overlays and dialogs (battle_scene_hud_dialogs.cpp).
void buildPopups(Hud& h);
void buildResult(Hud& h);
void buildOffer(Hud& h);
// The tutorial prompts and panels (battle_scene_teach.cpp).
void buildTutorials(Hud& h);
// The card hand's slots, the tower seat and the offer panel (battle_scene_cards.cpp).
void buildCardObjects(Hud& h);

}  // namespace scenes::hud
