/*
 * UseOnceEff and UseOnceNew poll clipDone each update; it also holds when no clip player was
 * found, so such an object goes away on its first update.
 */
#include "battle/effects/UseOnceEff.h"

#include "engine/object.h"

void UseOnceEff::playOnce(const std::string& clip, float playSpeed) {
  longGuComp = obj().get<eng::ClipPlayer>();
  if (!longGuComp) return;
  longGuComp->speed = playSpeed;
  longGuComp->play(clip);
}

void UseOnceEff::start() { playOnce(aniType_show); }

void UseOnceEff::update() {
  if (clipDone()) obj().destroy();
}

void UseOnceNew::update() {
  if (clipDone()) obj().setActive(false);
}

void UseOnceNew::reinit() { playOnce(aniType_show); }

void showScuc::start() { playOnce("newAnimation", 0.9f); }
