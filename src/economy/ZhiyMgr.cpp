/*
 * Runs a strip of daily supply items that are claimed one by one with a cooldown in between. The
 * save data decides what is shown: doInit rebuilds the day's list when it is due, then redraws the
 * cells and the button from it, and a claim changes the save first and goes through doInit again.
 * Between those redraws update counts down on game time, and at zero it asks doInit for the real
 * state.
 */
#include "economy/ZhiyMgr.h"

#include <algorithm>
#include <cstdio>

#include "battle/effects/AudioManager.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "economy/ZhiBean.h"
#include "economy/supply_rules.h"
#include "engine/world.h"
#include "menu/badges.h"
#include "platform/clock.h"

namespace {
void sound(int id) {
  if (auto* o = eng::world().findWithTag(GameData::tagAudio))
    if (auto* a = o->get<AudioManager>()) a->playEffct(id);
}
std::string two(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", std::clamp(v, 0, 99));
  return b;
}
}  // namespace

// The bar's scale and the view's size are read before doInit, which needs both to draw.
void ZhiyMgr::start() {
  if (auto* p = perBar.get()) perStar = p->localScale;
  if (auto* c = scrCont.get(); c && c->parent()) recCont = c->parent()->size;
  started_ = true;
  doInit();
}

void ZhiyMgr::doInit() {
  SingtonData& sd = SingtonData::getInstance();
  SaveData& s = sd.mysaveData;
  const plat::DateTime now = plat::deviceClock().nowLocal();
  if (supply::rebuildDue(s.timeZhiUp, now) || s.lsGoods.empty()) {
    supply::rebuild(s, now);
    sd.SaveMyData();
  }
  // A doInit before start has no view size yet, so it refreshes just the data and the button;
  // start then draws the strip.
  if (started_) setBeanByLs();
  upUIbyData();
}

void ZhiyMgr::setBeanByLs() {
  for (auto& r : lsShow)
    if (auto* b = r.get()) eng::world().destroy(b->owner());
  lsShow.clear();
  eng::SceneObject* base = beanBase.get();
  eng::SceneObject* first = good1.get();
  if (!base || !first || !eng::world().hasTemplate(kCellTemplate)) return;
  const SaveData& s = SingtonData::getInstance().mysaveData;
  const int n = int(std::min<size_t>(s.lsGoods.size(), size_t(supply::kCells)));
  for (int i = 0; i < n; ++i) {
    auto* o = eng::world().instantiate(kCellTemplate, {}, base);
    o->name = "bean" + std::to_string(i + 1);
    o->localPosition = first->localPosition + eng::Vec3{del * float(i), 0, 0};
    o->localScale = first->localScale;
    auto* b = o->get<ZhiBean>();
    if (!b) continue;
    b->initByDt(s.lsGoods[size_t(i)]);
    // With numGetZhi at 3, cells 0 to 2 show as claimed, cell 3 as next and the rest as later.
    b->setUI(i == s.numGetZhi ? 2 : i < s.numGetZhi ? 1 : 3);
    lsShow.push_back(b->ref<ZhiBean>());
  }
  // The content is as wide as the 50 cells with the first cell's margin on
  // both sides; the next item shows as the third from the left.
  if (auto* c = scrCont.get()) {
    // For example, a view 1000 wide with the first cell at x -400 gives a margin of -400 + 500 -
    // 82 = 18, and 50 cells make the content 8200 + 36 = 8236 wide.
    const float margin = std::max(0.0f, first->localPosition.x + recCont.x / 2 - del / 2);
    c->size.x = std::max(recCont.x, del * float(n) + 2 * margin);
    const float range = c->size.x - recCont.x;
    // With 5 items claimed the shift is 164 * (2 - 5) = -492, which puts cell 5 where cell 2 was;
    // -range stops the strip at its right end.
    c->localPosition.x = s.numGetZhi > 2 ? std::max(-range, del * float(2 - s.numGetZhi)) : 0;
  }
}

void ZhiyMgr::upUIbyData() {
  const SaveData& s = SingtonData::getInstance().mysaveData;
  const plat::DateTime now = plat::deviceClock().nowLocal();
  auto* b = btnGet.get();
  auto label = [&](const char* t, const std::string& sprite) {
    if (!b) return;
    b->setActive(true);
    if (auto* tx = b->getInChildren<eng::Text>(true)) tx->text = t;
    if (auto* im = b->get<eng::Image>()) im->sprite = sprite;
    // The sprite doubles as the state: only the btnPos_lan look can be pressed.
    if (auto* bt = b->get<eng::Button>()) bt->interactable = sprite == GameData::btnPos_lan;
  };
  switch (supply::state(s, now)) {
    case supply::State::UsedUp:
      ifLock1 = false;
      if (auto* t = tmObj1.get()) t->setActive(false);
      label("今日已领完", GameData::btnPos_hui);
      break;
    case supply::State::Cooling:
      tmLeft1 = supply::cooldownLeft(s, now);
      timerBar = float(tmLeft1);
      timer1 = 0;
      ifLock1 = true;
      if (auto* t = tmObj1.get()) t->setActive(true);
      if (b) b->setActive(false);
      showTime();
      break;
    case supply::State::Ready:
      ifLock1 = false;
      // The flag is saved only when it was still set, so plain redraws do not write the save here.
      if (s.ifZhiCd) {
        SingtonData& sd = SingtonData::getInstance();
        sd.mysaveData.ifZhiCd = false;  // the cooldown is over
        sd.SaveMyData();
      }
      if (auto* t = tmObj1.get()) t->setActive(false);
      label("领 取", GameData::btnPos_lan);
      break;
  }
  canClaim_ = supply::state(s, now) == supply::State::Ready;
  setDot(canClaim_);
}

void ZhiyMgr::showTime() {
  if (auto* t = tmfen.get()) t->text = two(tmLeft1 / 60);
  if (auto* t = tmmiao.get()) t->text = two(tmLeft1 % 60);
  const SaveData& s = SingtonData::getInstance().mysaveData;
  // A zhiCd of 0 would divide by zero, so the bar is shown empty instead.
  if (auto* p = perBar.get())
    p->localScale.x = perStar.x * std::max(0.0f, s.zhiCd > 0 ? timerBar / float(s.zhiCd) : 0.0f);
}

void ZhiyMgr::setDot(bool on) {
  // dot_ starts at -1, which matches neither state, so the first call always reaches badges::set.
  if (dot_ == int(on)) return;
  dot_ = int(on);
  badges::set(8, on);
}

void ZhiyMgr::clBtnGet() {
  SingtonData& sd = SingtonData::getInstance();
  SaveData& s = sd.mysaveData;
  const plat::DateTime now = plat::deviceClock().nowLocal();
  // The handler checks the limit and the cooldown itself: a stale button
  // never claims past either.
  if (supply::state(s, now) != supply::State::Ready) {
    upUIbyData();
    return;
  }
  sound(26), sound(71);
  supply::claim(s, now);
  sd.SaveMyData();
  doInit();
}

void ZhiyMgr::update() {
  // The dot shows while an item waits; not during a cooldown, nor once the
  // day's items are all claimed.
  setDot(!ifLock1 && canClaim_);
  if (!ifLock1) return;
  const float dt = eng::world().deltaTime();
  timer1 += dt;
  timerBar -= dt;
  // The text steps about once a second, while the bar also shrinks in the updates between.
  if (timer1 > 1) {
    timer1 = 0;
    tmLeft1 -= 1;
    if (tmLeft1 <= 0) {
      // The stamp decides: a countdown that ran ahead of the device clock
      // starts again with what is left.
      ifLock1 = false;
      doInit();
      return;
    }
    showTime();
    return;
  }
  const SaveData& s = SingtonData::getInstance().mysaveData;
  if (auto* p = perBar.get())
    p->localScale.x = perStar.x * std::max(0.0f, s.zhiCd > 0 ? timerBar / float(s.zhiCd) : 0.0f);
}
