#pragma once
// Small helpers the special monster kinds share: frame time, clip play by
// name, the crystal and the units of the field.
#include <string>

#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "data/GameData.h"
#include "enemies/GuaiCtrl.h"
#include "engine/clip.h"
#include "engine/world.h"

namespace special {

inline float dt() { return eng::world().deltaTime(); }

// Loops `clip` unless it is the clip already playing.
inline void loopClip(eng::ClipPlayer* a, const std::string& clip) {
  if (a && !(a->isPlaying() && a->lastClip() == clip)) a->play(clip, true);
}
inline void playOnce(eng::ClipPlayer* a, const std::string& clip) {
  if (a) a->play(clip, false);
}
// No player counts as a clip that has ended, so a monster without art still
// runs through its steps.
inline bool clipEnded(eng::ClipPlayer* a) { return !a || !a->isPlaying(); }

inline bool isCrystal(const eng::SceneObject* o) { return o && o->tag == GameData::tagShuij; }

}  // namespace special
