// The tutorial prompts the battle shows. Until the tutorial panels exist each
// prompt is a captioned box that closes on a tap and does its step's real
// action (summon the first hero, start the waves, summon the mage, ...), so a
// new player's first battle plays to its end. Flags are cleared and saved when
// their step is done.
#include <algorithm>

#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/hud/MSKpanal.h"
#include "battle/hud/UIManager.h"
#include "data/SingtonData.h"
#include "engine/world.h"
#include "platform/log.h"

namespace {
using HT = GameData::HeroType;

void show(const eng::Ref<eng::SceneObject>& o, bool on = true) {
  if (auto* p = o.get()) p->setActive(on);
}
SingtonData* sd() { return battle::data(); }
void pauseGame() { eng::world().setTimeScale(0); }
void resumeGame() { eng::world().setTimeScale(1); }
bool firstBattle(const SingtonData& d) { return d.sceneNum == 1 && d.roundNum == 1; }
}  // namespace

// ---- first battle: the dialogue, the first hero, the waves

void UIManager::delayshowNe1() { delay(0.2f, [this] { show(showTchNe1); }); }

void UIManager::tapTchNe1() {
  show(showTchNe1, false);
  onFirst();
}

void UIManager::onFirst() {
  SingtonData* d = sd();
  SpawnManager* sp = battle::spawnMgr();
  if (!d || !sp) return;
  const HT first = d->ls_hero_WtOn.empty() ? HT::Nobody : d->ls_hero_WtOn[0];
  if (d->mysaveData.ifTeach2) {
    if (!firstBattle(*d)) return;
    show(teach2);  // the walk to the ring starts the waves
    sp->zhaohuanHero({0.8f, 1, 0}, first, 1, true);
    return;
  }
  sp->zhaohuanHero({0.8f, 1, 0}, first, 1, true);
  sp->startGuaiUp();
}

// Stands in for the knight's walk to the ring: the waves start on the tap.
void UIManager::tapTeach2() {
  SingtonData* d = sd();
  show(teach2, false);
  if (!d) return;
  if (SpawnManager* sp = battle::spawnMgr()) sp->startGuaiUp();
  d->mysaveData.ifTeach2 = false;
  d->SaveMyData();
  if (d->mysaveData.ifTeachBatl) delayShowBatle();
}

// The battle-flow hint has no object of its own yet: its 4 s and 3 s pass,
// then the energy-meter prompt follows.
void UIManager::delayShowBatle() { delay(7, [this] { delayShowTsk(); }); }

void UIManager::delayShowTsk() {
  delay(3, [this] {
    if (SingtonData* d = sd()) d->douNum += 30;
    show(teachSk);
    pauseGame();
    if (auto* m = eng::world().find("Canvas/PanelRight/MSKpanal"))
      if (auto* p = m->get<MSKpanal>()) p->upPanel();
  });
}

void UIManager::tapTeachSk() {
  show(teachSk, false);
  if (SingtonData* d = sd()) d->mysaveData.ifTeachMsk = false;
  resumeGame();
  onHero1_skill();
}

// ---- the mage

void UIManager::showTeach1() {
  show(teach1);
  pauseGame();
}

void UIManager::tapTeach1() {
  SingtonData* d = sd();
  show(teach1, false);
  resumeGame();
  if (!d) return;
  if (ShuijingManager* sj = battle::crystal()) {
    sj->teachFsShow();
    sj->teachFsZhao();
  }
  SaveData& sv = d->mysaveData;
  sv.ifTeach1 = false;
  auto& unlocked = sv.lsUnlockHero;
  if (std::find(unlocked.begin(), unlocked.end(), HT::Fashi) == unlocked.end()) unlocked.push_back(HT::Fashi);
  auto& hand = sv.lsHandHeroCfg;
  if (std::find(hand.begin(), hand.end(), HT::Fashi) == hand.end())
    for (HT& h : hand)
      if (h == HT::Nobody) h = HT::Fashi;
  sv.fashiMsg.unLock = true;
  d->SaveMyData();
}

void UIManager::showTeach5() {
  delay(2, [this] {
    show(teach5);
    if (SingtonData* d = sd()) d->douNum += 30;
    onHero2_skill();
    delay(7, [this] {
      show(teach5, false);
      if (SingtonData* d = sd()) d->mysaveData.ifTeach5 = false;
    });
  });
}

void UIManager::tapTeach5() { show(teach5, false); }

// ---- the card prompt and the first victory

void UIManager::showTchNe7() {
  delay(5, [this] {
    showWhat(1);
    delay(0.2f, [this] {
      show(teach8);
      if (SingtonData* d = sd()) d->zhaoGold += 50;
      updateNum(2);
      pauseGame();
    });
  });
}

void UIManager::tapTeach8() {
  show(teach8, false);
  if (SingtonData* d = sd()) d->mysaveData.ifTeach8 = false;
  resumeGame();
}

void UIManager::delayshowNe2() {
  delay(2, [this] {
    // Over the result dialog, whose buttons it replaces.
    if (auto* p = showTchNe2.get()) p->setAsLastSibling();
    show(showTchNe2);
  });
}

void UIManager::tapTchNe2() {
  SingtonData* d = sd();
  show(showTchNe2, false);
  if (!d) return;
  d->mysaveData.ifTchNe2 = false;
  d->ifBackRd = false;
  d->ifShowXianEff = false;
  d->SaveMyData();
  backMainScene();
}

// ---- later rounds of scene 1: shown without a pause, closed by a tap

void UIManager::delayShowT10() {
  delay(4, [this] {
    show(teach10);
    delay(6, [this] { show(teach10, false); });
  });
}

void UIManager::tapTeach10() {
  show(teach10, false);
  if (SingtonData* d = sd()) d->mysaveData.ifTeach10 = false;
}

void UIManager::delayShowT12() { delay(1.6f, [this] { show(teach12); }); }
void UIManager::tapTeach12() { show(teach12, false); }

void UIManager::showTeach6() { delay(1, [this] { show(teach6); }); }

void UIManager::tapTeach6() {
  show(teach6, false);
  if (ShuijingManager* sj = battle::crystal()) {
    sj->teachShowCry();
    sj->teachUpCry();
  }
  if (SingtonData* d = sd()) {
    d->mysaveData.ifTeach6 = false;
    d->SaveMyData();
  }
}

void UIManager::showT4() { delay(8, [this] { showTeach4(); }); }

void UIManager::showTeach4() {
  show(teach4);
  SingtonData* d = sd();
  if (!d) return;
  d->lockZhen2 = false;
  if (auto* sj = battle::crystal())
    if (auto* l = sj->lockzhen2.get()) l->setActive(false);
  while (d->ls_hero_WtOn.size() < 3) d->ls_hero_WtOn.push_back(HT::Nobody);
  d->ls_hero_WtOn[2] = HT::Jujishou;
  d->zhaoGold += 100;
  updateNum(2);
}

void UIManager::tapTeach4() {
  show(teach4, false);
  if (ShuijingManager* sj = battle::crystal()) {
    sj->teachJjShow();
    sj->teachJjZhao();
  }
}
