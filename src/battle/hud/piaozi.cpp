/*
 * Projects a world point to the screen and hands the text to the FloatTexts layer on the same
 * object. awake() has to run first, because showzi() drops the text while texts_ is empty.
 */
#include "battle/hud/piaozi.h"

#include "engine/camera.h"
#include "engine/float_texts.h"
#include "engine/world.h"

namespace {
const eng::Color kRed{1, 0.32f, 0.22f, 1};  // bright enough to read inside its dark edge
}  // namespace

void piaozi::awake() {
  eng::FloatTexts* t = obj().get<eng::FloatTexts>();
  if (!t) t = obj().add<eng::FloatTexts>();
  t->fontSize = 28;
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
