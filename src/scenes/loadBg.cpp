/*
 * Plays the title's opening clip, then starts the load through the LoadingS on cavs just once:
 * start() raises ifshow, and update() lowers it before calling callStarLoad().
 */
#include "scenes/loadBg.h"

#include "scenes/LoadingS.h"
#include "engine/clip.h"
#include "engine/object.h"
#include "engine/world.h"

void loadBg::start() {
  anim = obj().get<eng::ClipPlayer>();
  if (anim) anim->play(aniType_show, false);
  ifshow = true;
}

void loadBg::update() {
  if (endType == 1) {
    if (!ifshow) return;
    timer += eng::world().deltaTime();
    if (timer > 1.5f) {
      ifshow = false;
      timer = 0;
      if (anim) anim->stop();
      callStarLoad();
    }
    return;
  }
  // Without a player the load starts at the first update; with one, the second clip takes over at
  // speed 0.7.
  if (ifshow && (!anim || anim->isComplete())) {
    if (anim) {
      anim->stop();
      anim->speed = 0.7f;
      anim->play(aniType_show2, true);
    }
    ifshow = false;
    callStarLoad();
  }
}

void loadBg::callStarLoad() {
  if (auto* c = cavs.get())
    if (auto* ls = c->get<LoadingS>()) ls->starLoad();
}
