// The battle's tutorial prompts: the first battle (dialogue, walk, flow hint,
// energy meter), the mage, the card prompt and the first victory.
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/AudioManager.h"
#include "battle/hud/MSKpanal.h"
#include "battle/hud/UIManager.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/world.h"
#include "tutorial/TeachMv.h"
#include "tutorial/teach_ui.h"

namespace {
using HT = GameData::HeroType;

using teach::pauseGame;
using teach::show;
SingtonData& sd() { return SingtonData::getInstance(); }
bool firstBattle(const SingtonData& d) { return d.sceneNum == 1 && d.roundNum == 1; }
HT firstHero(const SingtonData& d) { return d.ls_hero_WtOn.empty() ? HT::Nobody : d.ls_hero_WtOn[0]; }
void sound2(int id) {
  if (AudioManager* a = battle::sound()) a->playEff2(id);
}
}  // namespace

void UIManager::placeAtWorld(const ObjRef& prompt, Vector3 world) {
  if (auto* p = prompt.get()) p->setPosition(eng::Vec3(CommonSet::WorldPointToScreenPoint(world)));
}

// ---- first battle

void UIManager::delayshowNe1() { delay(0.2f, [this] { show(showTchNe1); }); }
void UIManager::showTeachNe1() { delayshowNe1(); }

void UIManager::onFirst() {
  SingtonData& d = sd();
  SpawnManager* sp = battle::spawnMgr();
  if (!sp) return;
  if (d.mysaveData.ifTeach2) {
    if (!firstBattle(d)) return;
    showTeach2();
    sp->zhaohuanHero({0.8f, 1, 0}, firstHero(d), 1, true);
    return;
  }
  sp->zhaohuanHero({0.8f, 1, 0}, firstHero(d), 1, true);
  sp->startGuaiUp();
}

void UIManager::showTeach2() {
  placeAtWorld(teach2, TeachMv::kWalkTo);  // the ring over the point the knight walks to
  show(teach2);
  sound2(21);
}

void UIManager::delayShowBatl() { delayShowBatle(); }

void UIManager::delayShowBatle() {
  delay(4, [this] {
    show(teachBatl);
    sound2(22);
    delay(3, [this] { ChaBattl(); });
  });
}

void UIManager::ChaBattl() {
  show(teachBatl, false);
  delayShowTsk();
}

void UIManager::delayShowTMsk() { delayShowTsk(); }

void UIManager::delayShowTsk() {
  delay(3, [this] {
    sd().douNum += 30;
    showTMSK();
  });
}

void UIManager::showTMSK() {
  show(teachSk);
  pauseGame();
  if (auto* m = eng::world().find("Canvas/PanelRight/MSKpanal"))
    if (auto* p = m->get<MSKpanal>()) p->upPanel();
}

void UIManager::ChaTsk() {
  show(teachSk, false);
  sd().mysaveData.ifTeachMsk = false;
}

// ---- the mage

void UIManager::showTeach1() {
  placeAtWorld(teach1, (tazuo1 ? tazuo1->position() : Vector3{}) + Vector3{-0.6f, 0, 0});
  show(teach1);
  pauseGame();
}

void UIManager::showTeach5() {
  delay(2, [this] {
    show(teach5);
    chaTeach5();
    sd().douNum += 30;
    onHero2_skill();
  });
}

void UIManager::chaTeach5() {
  delay(7, [this] {
    show(teach5, false);
    sd().mysaveData.ifTeach5 = false;
  });
}

void UIManager::chaT5() { show(teach5, false); }

// ---- the card prompt and the first victory

void UIManager::showTchNe7() {
  delay(5, [this] {
    showWhat(1);
    delay(0.2f, [this] {
      show(teach8);
      pauseGame();
    });
  });
}

// The card prompt's touch catcher: the prompt is done, so a later battle of
// the round neither hides the hand nor pays the 50 again.
void UIManager::chaT8() {
  SingtonData& d = sd();
  d.mysaveData.ifTeach8 = false;
  d.mysaveData.ifTchNe7 = false;
  d.SaveMyData();
  show(teach8, false);
}

void UIManager::showTeachNe2() { delayshowNe2(); }

void UIManager::delayshowNe2() {
  delay(2, [this] {
    // Over the result dialog, whose buttons it replaces.
    if (auto* p = showTchNe2.get()) p->setAsLastSibling();
    show(showTchNe2);
  });
}
