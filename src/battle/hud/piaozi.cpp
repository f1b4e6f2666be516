#include "battle/hud/piaozi.h"

#include "engine/camera.h"
#include "engine/float_texts.h"
#include "engine/world.h"

namespace {
const eng::Color kRed{1, 0.2f, 0.15f, 1};
}  // namespace

void piaozi::awake() {
  eng::FloatTexts* t = obj().get<eng::FloatTexts>();
  if (!t) t = obj().add<eng::FloatTexts>();
  t->fontSize = 26;
  t->box = {160, 40};
  t->color = kRed;
  texts_ = t->ref<eng::FloatTexts>();
}

void piaozi::showzi(bool ifhong, const std::string& zi, Vector3 pos) {
  eng::Camera* cam = eng::world().mainCamera();
  eng::FloatTexts* t = texts_.get();
  if (!cam || !ifhong || !t) return;
  const Vector3 screen = cam->worldToScreenPoint(pos);
  t->show(zi, {screen.x, screen.y});
}
