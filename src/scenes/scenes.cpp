#include "scenes/scenes.h"

#include "platform/camera.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace scenes {
namespace {
// Camera and canvas every scene starts from.
eng::SceneObject* baseScene(eng::World& w) {
  auto* cam = w.create("Main Camera");
  cam->tag = "MainCamera";
  cam->localPosition = {0, 0, -10};
  cam->add<eng::Camera>();
  auto* canvas = w.create("Canvas");
  canvas->add<eng::Canvas>();
  return canvas;
}

void nameLabel(eng::SceneObject* canvas, const char* name) {
  auto* label = eng::makeUI("SceneName", canvas, {0, 0}, {600, 80});
  auto* t = label->add<eng::Text>();
  t->text = name;
  t->fontSize = 40;
}
}  // namespace

void registerAll(eng::World& w) {
  w.registerScene(kStartScene, [](eng::World& w) { nameLabel(baseScene(w), kStartScene); });
  w.registerScene(kMenuScene, [](eng::World& w) { nameLabel(baseScene(w), kMenuScene); });
  w.registerScene(kBattleScene, [](eng::World& w) { nameLabel(baseScene(w), kBattleScene); });
}

}  // namespace scenes
