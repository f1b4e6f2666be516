/*
 * Runs a hero that fights with no skills of its own: update handles death, buffs and taps, then
 * walks towards TogoThere while the state is SeletGo. Any other state is turned back to Idle, and
 * the idle clip plays even during the walk.
 */
#include "heroes/base/IdleHero.h"

#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/clip.h"
#include "engine/world.h"

namespace {
using QS = GameData::QishiState;
}

IdleHero::IdleHero(GameData::HeroType kind) { ht = kind; }

void IdleHero::start() {
  findParts();
  anim = obj().get<eng::ClipPlayer>();
  if (anim) anim->play(GameData::actIdel, true);
  _state = QS::Idle;
  setShown(taoquan, false);
  setShown(changeHero, false);
  if (changeHero) changScale = changeHero->localScale;
  herData = &SingtonData::getInstance().dataObj(ht);
  foucusCount = 0;
  heroDir = {1, 0, 0};
  initByType(ht);
}

void IdleHero::update() {
  if (dead) {
    deathSteps(0.9f);
    return;
  }
  if (!isOnline) return;
  updateDir();
  updateBuffs();
  if (!isOnline || isbeCtrl || isbeFei) return;
  isMainSking = false;  // no main skill of its own yet
  handClick();
  if (_state == QS::SeletGo) {
    Vector3 p = obj().position();
    Vector2 d = TogoThere.xy() - p.xy();
    const float step = speed * eng::world().deltaTime();
    if (d.length() > 0.1f) {
      // A remaining way shorter than one step lands on the point itself, so the hero cannot
      // overshoot: at speed 4 and a frame of 0.1 the step is 0.4, and with 0.3 left it goes to
      // TogoThere.
      Vector2 to = d.length() <= step ? TogoThere.xy() : p.xy() + d.normalized() * step;
      obj().setPosition({to.x, to.y, p.z});
      updateDir();
    } else {
      _state = QS::Idle;
    }
  } else if (_state != QS::Idle) {
    _state = QS::Idle;
  }
  if (anim && (!anim->isPlaying() || anim->lastClip() != GameData::actIdel)) anim->play(GameData::actIdel, true);
}
