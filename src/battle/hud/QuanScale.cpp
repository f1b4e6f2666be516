#include "battle/hud/QuanScale.h"

#include <cmath>

#include "engine/object.h"
#include "engine/world.h"

void QuanScale::start() {
  rt = obj().ref();
  scSped = 0.15f;
  stScal = nowScal = obj().localScale;
  timDelt = 0.02f;
}

void QuanScale::update() {
  auto& w = eng::world();
  float step = 0;
  if (w.time().timeScale != 0) {
    step = w.deltaTime();
    // Forget the paused clock, so the next pause starts afresh instead of
    // counting the whole time the game ran in between.
    _timeAtLastFrame = 0;
  } else {
    _timeAtCurrentFrame = float(w.time().realtimeSinceStartup);
    if (_timeAtLastFrame == 0) {
      _timeAtLastFrame = _timeAtCurrentFrame;
    } else if (_timeAtCurrentFrame > _timeAtLastFrame) {
      _deltaTime = _timeAtCurrentFrame - _timeAtLastFrame;
      _timeAtLastFrame = _timeAtCurrentFrame;
      step = _deltaTime;
    }
  }
  nowScal.x += scSped * step;
  nowScal.y += scSped * step;
  obj().localScale = nowScal;
  if (obj().localScale.x > 1.05f) scSped = -std::fabs(scSped);
  if (obj().localScale.x < 0.95f) scSped = std::fabs(scSped);
}
