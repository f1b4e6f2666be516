#pragma once
// Pieces every scene builder uses.
#include <string>

#include "engine/math.h"

namespace eng {
class World;
class SceneObject;
class Text;
}  // namespace eng

namespace scenes {

eng::SceneObject* addCamera(eng::World& w);
eng::SceneObject* addCanvas(eng::World& w, const std::string& name = "Canvas");
// The CommonSet object, kept across scene loads (a later copy goes away).
eng::SceneObject* addCommonSet(eng::World& w);
eng::Text* makeText(const std::string& name, eng::SceneObject* parent, const std::string& text, int size,
                    eng::Vec2 pos, eng::Vec2 box);
// A button with an image and a label.
eng::SceneObject* makeButton(const std::string& name, eng::SceneObject* parent, const std::string& label,
                             eng::Vec2 pos, eng::Vec2 box);
// The notice shown above every scene while the save cannot be written.
inline constexpr const char* kSaveFailedNotice = "保存失败，请检查磁盘空间";
// Shows it (from now on, whenever writes fail); the end-of-step save hook calls it.
void addSaveNotice();

// The whole screen in canvas units (at least 1280x720): the size of every
// backdrop, shade and full-screen layer, so none leaves a strip uncovered.
eng::Vec2 screenUnits();
// A picture drawn at `art` canvas units on a 16:9 screen, scaled (keeping its
// shape) so that it covers the whole screen; what overhangs is off screen.
eng::Vec2 screenCover(eng::Vec2 art);

// The scene's name, shown on screen.
void addSceneName(eng::SceneObject* canvas, const std::string& name);

}  // namespace scenes
