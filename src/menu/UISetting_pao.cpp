// Idle gold on the menu: the stock since SaveData::timePaoLast on the network
// clock, its bubbles on the gold page and the clock of the time gathered.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "data/two_clocks.h"
#include "economy/PaoGoldRun.h"
#include "economy/UiTools.h"
#include "economy/idle_gold.h"
#include "economy/net_clock.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "menu/UISetting.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {
void setText(const UISetting::ObjRef& o, const std::string& s) {
  if (auto* t = o ? o->getInChildren<eng::Text>(true) : nullptr) t->text = s;
}
std::string two(int v) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}
int effectFor(int price) {
  switch (price) {
    case 5000: return 35;
    case 4000: return 34;
    case 3000: return 33;
    case 2000: return 32;
    default: return 31;
  }
}
}  // namespace

void UISetting::handPaoTime() {
  SingtonData& sd = SingtonData::getInstance();
  SaveData& s = sd.mysaveData;
  const int rate = CommonSet::getNumByRd();
  setText(guaGold, "+" + std::to_string(rate) + "/分钟");
  const auto now = econ::netNow();
  paoWaiting = !now;
  if (!now) {
    // No stock from an unknown time: counted once the network time arrives.
    plat::logInfo("idle gold: no network time yet");
    return;
  }
  const plat::DateTime dev = econ::deviceNow();
  // The time both clocks agree has passed: a time page moved back and forth
  // (or the device clock) does not pay 12 hours on every start.
  int64_t passed = 0;
  if (!s.timePaoLast.empty() && CommonSet::stampReadable(s.timePaoLast))
    passed = twoclocks::passedOnBoth(s.timePaoLast, *now, s.timePaoLastDev, dev);
  if (s.timePaoLast.empty() || !CommonSet::stampReadable(s.timePaoLast) || passed < -1) {
    // A first start, or a stamp from a clock that was ahead: count from now.
    s.timePaoLast = CommonSet::GetTimeStamp(*now);
    s.timePaoLastDev = CommonSet::GetTimeStamp(dev);
    sd.SaveMyData();
    passed = 0;
  }
  const double elapsed = double(std::max<int64_t>(passed, 0));
  const idle::Stock st = idle::stockAfter(elapsed, rate);
  sd.paoGold = st.gold;
  plat::logInfo("idle gold: ", st.gold, " after ", passed, " s at ", rate, "/min");
  if (st.gold > 0) creatPao(st.gold);
  const idle::Hms c = idle::split(st.clock);
  num_hour = c.h, num_mini = c.m, num_second = c.s;
  if (st.running) ifTimeGo = true;
  guaTimer = 0;
  setText(guahour, two(num_hour)), setText(guamini, two(num_mini)), setText(guasecond, two(num_second));
}

void UISetting::creatPao(int gold) {
  SingtonData& sd = SingtonData::getInstance();
  lsPao = sd.lsPao(gold);
  eng::SceneObject* page = goldPage.get();
  UiTools* tools = uit.get();
  if (!page || !tools) return;
  const FatRect& born = sd.paoBornRect;
  for (int price : idle::bubblePrices(gold, lsPao)) {
    eng::SceneObject* o = tools->getEffct(effectFor(price));
    if (!o) continue;
    o->setParent(page, false);
    o->localScale = {1, 1, 1};
    o->anchor = {0, 0};  // local units from the page's lower-left corner
    const float a = float(plat::randomRange(3, 355)) * 3.14159265f / 180.0f;
    const float x = float(plat::randomRange(int(born.x1), int(born.x2) + 1));
    const float y = float(plat::randomRange(int(born.y1), int(born.y2) + 1));
    if (auto* img = o->get<eng::Image>()) img->raycastTarget = true;
    o->add<eng::Button>();
    o->add<PaoGoldRun>()->initSet(0, {std::cos(a), std::sin(a)}, {x, y, 0}, price);
  }
}

void UISetting::upPaoTimer() {
  guaTimer += eng::world().deltaTime();
  if (guaTimer > 1) {
    guaTimer = 0;
    if (++num_second >= 60) num_second = 0, ++num_mini;
    if (num_mini >= 60) num_mini = 0, ++num_hour;
    if (num_hour >= 12) num_hour = 12, num_mini = 0, num_second = 0, ifTimeGo = false;
  }
  setText(guahour, two(num_hour)), setText(guamini, two(num_mini)), setText(guasecond, two(num_second));
}

void UISetting::udTimeSemp(int gold) {
  SingtonData& sd = SingtonData::getInstance();
  const auto now = econ::netNow();
  ifTimeGo = true;
  if (!now) return;  // cannot happen once bubbles exist; nothing to stamp against
  const idle::Collected c = idle::collect(gold, CommonSet::getNumByRd(), paoClock(), sd.paoGold, *now);
  sd.paoGold = c.paoGold;
  const idle::Hms h = idle::split(c.clock);
  num_hour = h.h, num_mini = h.m, num_second = h.s;
  sd.mysaveData.timePaoLast = CommonSet::GetTimeStamp(c.last);
  // The device stamp keeps the same distance to its clock.
  sd.mysaveData.timePaoLastDev = CommonSet::GetTimeStamp(econ::deviceNow().addSeconds(-(*now - c.last).totalSeconds()));
  sd.SaveMyData();
  setText(guahour, two(num_hour)), setText(guamini, two(num_mini)), setText(guasecond, two(num_second));
}
