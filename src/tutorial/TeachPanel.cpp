/*
 * Types a line word by word. update adds the clock's step to timer, and past threshold tick shows
 * one more word or calls endOfLine. beginLine loads a line; lineTyped or twoLineEnd closes it by
 * moving step on to a waiting step, and nextLine starts the second line of a two-line panel.
 */
#include "tutorial/TeachPanel.h"

#include "battle/hud/UIManager.h"
#include "data/SingtonData.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "tutorial/teach_ui.h"

void TeachPanel::start() { setUp(); }

void TeachPanel::update() {
  const eng::Time& t = eng::world().time();
  // Read before the typing check, so the real clock stays current while the panel waits; otherwise
  // the next line would begin with the whole wait as one step.
  const float d = teach::clockDelta(clock, real_, t.deltaTime, t.timeScale, t.realtimeSinceStartup);
  if (!typing()) return;
  timer += d;
  if (timer > threshold) {
    // The excess over threshold is dropped, so a long frame still shows one word at most.
    timer = 0;
    tick();
  }
}

void TeachPanel::tick() {
  ++biao;
  // With three words, ticks 1 to 3 show them and the fourth ends the line.
  if (int(lsLag1.size()) < biao) {
    endOfLine();
    return;
  }
  nowTxt = teach::joinFirst(lsLag1, biao);
  setText(target(), nowTxt);
}

void TeachPanel::beginLine(const std::string& line, teach::Clock c, float every, int at) {
  lsLag1 = teach::splitWords(line);
  biao = 0;
  step = at;
  clock = c;
  threshold = every;
}

void TeachPanel::lineTyped(int next) {
  biao = 0;
  canClickNext = true;
  lsLag1.clear();
  step = next;
}

void TeachPanel::twoLineEnd() {
  canClickNext = true;
  biao = 0;
  if (step == 0) {
    step = 1;
    return;
  }
  step = 3;
  timer = 0;
}

bool TeachPanel::nextLine() {
  if (!canClickNext || step != 1) return false;
  show(shou);
  show(quan);
  step = 2;
  // twoLineEnd has already set biao to 0, so the second line starts at its first word.
  lsLag1 = lsLag2;
  return true;
}

void TeachPanel::hideSelf() { obj().setActive(false); }

void TeachPanel::show(const ObjRef& o, bool on) { teach::show(o, on); }

void TeachPanel::setText(const ObjRef& o, const std::string& s) {
  if (auto* p = o.get())
    if (auto* t = p->getInChildren<eng::Text>(true)) t->text = s;
}

void TeachPanel::setTappable(const ObjRef& o, bool on) {
  if (auto* p = o.get())
    if (auto* g = p->get<eng::Image>()) g->raycastTarget = on;
}

SingtonData& TeachPanel::data() { return SingtonData::getInstance(); }
UIManager* TeachPanel::hud() { return UIManager::GetInstance(); }
void TeachPanel::pause() { teach::pauseGame(); }
void TeachPanel::resume() { teach::resumeGame(); }
