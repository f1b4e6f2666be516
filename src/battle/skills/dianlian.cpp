/*
 * Places, turns and stretches one lightning segment, then removes it as soon as its clip is no
 * longer playing; without a clip player the first update removes it.
 */
#include "battle/skills/dianlian.h"

#include "data/CommonSet.h"
#include "engine/clip.h"

void dianlian::start() {
  anim = obj().get<eng::ClipPlayer>();
  if (auto* a = anim.get()) a->play("Sprite");
}

void dianlian::update() {
  auto* a = anim.get();
  if ((!a || !a->isPlaying()) && !obj().destroyRequested()) obj().destroy();
}

void dianlian::doInit(Vector3 star, Vector2 dir, float scal) {
  obj().setPosition(star);
  xuanzh = CommonSet::VectorAngle360({1, 0}, dir);
  obj().rotationZ = xuanzh;
  obj().localScale.x *= scal;
  herScal = obj().localScale;
}
