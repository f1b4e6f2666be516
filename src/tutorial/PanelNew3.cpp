/*
 * Leads the player through one level-up and one equip, split over two panels that both reach the
 * menu through `cavas`. PanelNew3 provides the gold and the equipment, then shows PanelNew3_3.
 * That panel goes through steps 1 to 5: type, wait for the ring, type two more lines, then close.
 */
#include "tutorial/PanelNew3.h"

#include "battle/effects/AudioManager.h"
#include "data/CommonSet.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "menu/HeroEquip.h"
#include "menu/HeroPanel.h"
#include "menu/UISetting.h"

namespace {
UISetting* menuOf(const eng::Ref<eng::SceneObject>& cavas) { return cavas ? cavas->get<UISetting>() : nullptr; }
}  // namespace

void PanelNew3::setUp() {
  beginLine(GameData::techNe6, teach::Clock::game, 0.09f);
  setTappable(quan, false);
  SaveData& sv = data().mysaveData;
  // Enough for the level-up it asks for.
  if (sv.getGold() < 500) {
    sv.setGold(500);
    data().SaveMyData();
  }
  if (UISetting* u = menuOf(cavas)) u->updateTitle();
}

void PanelNew3::endOfLine() {
  lineTyped();
  setTappable(quan, true);
}

void PanelNew3::clQuan2() {
  if (step != 2) return;
  if (UISetting* u = menuOf(cavas))
    if (auto* h = u->hero.get())
      if (auto* p = h->get<HeroPanel>()) p->up_btn_hero();
  // Granted before PanelNew3_3 appears, because that panel's ring puts equipment on.
  CommonSet::setEquipSataAdd(1, 1);
  show(tchNe3_3);
  hideSelf();
}

void PanelNew3_3::setUp() {
  beginLine(GameData::techNe7, teach::Clock::game, 0.09f);
  setTappable(quan, false);
}

// Runs at the end of each of the three lines: step 1 turns to waiting for the ring, 3 loads
// techNe9 and becomes 4, and 4 becomes 5 and closes the panel after 2.5 s.
void PanelNew3_3::endOfLine() {
  if (step == 1) {
    lineTyped();
    setTappable(quan, true);
    return;
  }
  biao = 0;
  if (step == 3) {
    canClickNext = true;
    lsLag1 = teach::splitWords(GameData::techNe9);
    step = 4;
  } else {
    step = 5;
    lsLag1.clear();
    delay(2.5f, [this] { hideSelf(); });
  }
}

void PanelNew3_3::clQuan2() {
  if (step != 2) return;
  SingtonData& d = data();
  d.mysaveData.ifTchNe3 = false;
  d.SaveMyData();
  if (UISetting* u = menuOf(cavas)) {
    if (auto* h = u->hero.get()) {
      HeroEquip* eq = h->getInChildren<HeroEquip>(true);
      if (eq) eq->AonekeyChuan();
    }
    if (auto* a = u->audio_m.get()) a->playEffct(72);
  }
  show(quan, false);
  show(shou, false);
  step = 3;
  lsLag1 = teach::splitWords(GameData::techNe8);
}

// At step 5 a tap closes the panel without waiting out the 2.5 s.
void PanelNew3_3::chaTech() {
  if (step == 5) hideSelf();
}
