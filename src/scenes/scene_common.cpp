/*
 * Small builders that put together the objects the scenes share: camera, canvas, the tagged
 * CommonSet object, texts, buttons and the save notice. Each one creates its object, adds the
 * components and returns the part a caller goes on to set up, so makeButton gives the object while
 * makeText gives the Text component. Sizes are in canvas units.
 */
#include "scenes/scene_common.h"

#include <algorithm>

#include "data/CommonSet.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "engine/camera.h"
#include "engine/notice_overlay.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace scenes {

eng::SceneObject* addCamera(eng::World& w) {
  auto* cam = w.create("Main Camera");
  cam->tag = GameData::tagMainCamera;
  cam->localPosition = {0, 0, -10};
  cam->add<eng::Camera>();
  return cam;
}

eng::Vec2 screenUnits() { return eng::canvasSize(eng::world()); }

// The larger of the two ratios is used, so neither side falls short. Art of 1280x720 on a 1600x720
// screen gives k = 1.25 and a size of 1600x900. Both sides of `art` must be above zero.
eng::Vec2 screenCover(eng::Vec2 art) {
  const eng::Vec2 s = screenUnits();
  const float k = std::max(s.x / art.x, s.y / art.y);
  return {art.x * k, art.y * k};
}

eng::SceneObject* addCanvas(eng::World& w, const std::string& name) {
  auto* canvas = w.create(name);
  canvas->add<eng::Canvas>();
  return canvas;
}

eng::SceneObject* addCommonSet(eng::World& w) {
  auto* o = w.create("CommonSet");
  o->tag = GameData::tagComm;
  o->add<CommonSet>();  // a copy in a later scene removes itself
  return o;
}

eng::Text* makeText(const std::string& name, eng::SceneObject* parent, const std::string& text, int size,
                    eng::Vec2 pos, eng::Vec2 box) {
  auto* o = eng::makeUI(name, parent, pos, box);
  auto* t = o->add<eng::Text>();
  t->text = text;
  t->fontSize = size;
  return t;
}

eng::SceneObject* makeButton(const std::string& name, eng::SceneObject* parent, const std::string& label,
                             eng::Vec2 pos, eng::Vec2 box) {
  auto* o = eng::makeUI(name, parent, pos, box);
  auto* img = o->add<eng::Image>();
  img->sprite = "UI/button";
  img->color = {0.85f, 0.55f, 0.15f, 1};
  o->add<eng::Button>();
  // The label's font is 40% of the button's height: 32 for a button 80 high.
  makeText("Text", o, label, int(box.y * 0.4f), {0, 0}, box);
  return o;
}

void addSaveNotice() {
  eng::ensureNoticeOverlay("SaveNotice", [] {
    // hasInstance is asked first, so that the notice does not reach for save data before there is
    // any.
    const bool failing = SingtonData::hasInstance() && SingtonData::getInstance().saveFailing();
    return std::string(failing ? kSaveFailedNotice : "");
  });
}

void addSceneName(eng::SceneObject* canvas, const std::string& name) {
  auto* t = makeText("SceneName", canvas, name, 40, {0, -40}, {600, 60});
  t->owner()->anchor = {0.5f, 1};
}

}  // namespace scenes
