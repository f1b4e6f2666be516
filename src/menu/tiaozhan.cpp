/*
 * Draws the four challenge buttons from their saved states and answers taps on them. Drawing and
 * tapping both reach the state through menu::challengeState(), and a claimed sweep is saved and
 * redrawn at once so that button and save agree. A tap that opens the panel first fills the shared
 * SingtonData fields, then hands over to WarConfig.
 */
#include "menu/tiaozhan.h"

#include <string>

#include "battle/effects/AudioManager.h"
#include "data/SingtonData.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "menu/WarConfig.h"
#include "menu/challenge_rules.h"
#include "platform/clock.h"

using RM = GameData::RoundMod;

namespace {
void setText(eng::SceneObject* o, const std::string& s) {
  if (auto* t = o ? o->getInChildren<eng::Text>(true) : nullptr) t->text = s;
}
void sound(int id) {
  if (auto* o = eng::world().findWithTag(GameData::tagAudio))
    if (auto* a = o->get<AudioManager>()) a->playEffct(id);
}
}  // namespace

void tiaozhan::doInit() {
  SingtonData& sd = SingtonData::getInstance();
  SaveData& s = sd.mysaveData;
  const plat::DateTime now = plat::deviceClock().nowLocal();
  // The reset comes before the drawing, so the buttons show the new day's states.
  if (menu::challengeDayDue(s.timeDayTz, now)) {
    menu::resetChallenges(s, now);
    sd.SaveMyData();
  }
  for (int n = 1; n <= 4; ++n) {
    eng::SceneObject* b = btnRd[size_t(n - 1)].get();
    if (!b || b->childCount() < 2) continue;
    const int st = *menu::challengeState(s, n);
    static const char* labels[] = {"通关上一关解锁", "开 始", "", "开 始", "已完成"};
    static const int left[] = {1, 1, 0, 1, 0};
    // The state indexes both tables, so values outside 0 to 4 must stop here. Button 1 also keeps
    // its look in state 0, whose label tells the player to clear the previous challenge.
    if (st < 0 || st > 4 || (st == 0 && n == 1)) continue;
    b->child(0)->setActive(st != 2);
    b->child(1)->setActive(st == 2);
    setText(b->child(0), labels[st]);
    setText(txtLeft[size_t(n - 1)].get(), "剩余次数：" + std::to_string(left[st]));
    if (auto* img = b->get<eng::Image>()) img->sprite = st == 0 || st == 4 ? GameData::btnPos_hui : GameData::btnPos_lan;
  }
}

void tiaozhan::clRond5() { sound(26); }

void tiaozhan::clRond(int n) {
  sound(26);
  SingtonData& sd = SingtonData::getInstance();
  int* st = menu::challengeState(sd.mysaveData, n);
  if (!st) return;
  switch (menu::challengeTap(*st)) {
    case menu::ChallengeTap::Nothing: return;
    case menu::ChallengeTap::ClaimSweep:
      *st = 3;
      sd.SaveMyData();
      doInit();
      return;
    case menu::ChallengeTap::OpenPanel: break;
  }
  sd.sceneNum = 9;
  sd.roundNum = n;
  sd.roundMod = n == 3 ? RM::basic : RM::fangxian;
  sd.ifGameNew = *st == 1;
  sd.ifBackRd = false;
  if (auto* w = warCfg ? warCfg->get<WarConfig>() : nullptr) w->comBtnRd();
}
