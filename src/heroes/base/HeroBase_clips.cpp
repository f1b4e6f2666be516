// The hero's clips: playing them, and the actions bound to one clip (start,
// the one moment inside it, the end).
#include "engine/clip.h"
#include "heroes/base/HeroBase.h"

// A negative spd leaves the player's present speed alone, so a caller can change the clip without
// touching its rate; 0 and above are applied before the clip starts.
void HeroBase::play(const std::string& clip, bool loop, float spd) {
  eng::ClipPlayer* a = anim.get();
  if (!a) return;
  if (spd >= 0) a->speed = spd;
  a->play(clip, loop);
}

bool HeroBase::clipOn() const { return anim && anim->isPlaying(); }

bool HeroBase::playing(const std::string& clip) const { return clipOn() && anim->lastClip() == clip; }

const std::string& HeroBase::lastClip() const {
  static const std::string none;
  return anim ? anim->lastClip() : none;
}

void HeroBase::startClip(GameData::QishiState wait, const std::string& clip, float spd, float& momentTimer) {
  canMove = false;
  play(clip, false, spd);
  momentTimer = 0;
  _state = wait;
}

// Fires once per clip. With moment 0.42 and dt 0.03, a timer at 0.40 becomes 0.43, passes the
// moment and is set to park; a park far below zero keeps later frames false until startClip zeroes
// it.
bool HeroBase::clipMoment(float& timer, float moment, float dt, float park) {
  timer += dt;
  if (timer <= moment) return false;
  timer = park;
  return true;
}

bool HeroBase::endWithClip(GameData::QishiState next) {
  if (clipOn()) return false;
  _state = next;
  canMove = true;
  return true;
}

void HeroBase::endMainSkill() {
  isMainSking = false;
  ifLockTarget = false;
  canMove = true;
  _state = GameData::QishiState::Idle;
}
