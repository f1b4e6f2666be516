// The tutorial prompts of scene 1's later rounds: the knight transfer and the
// crystal upgrade (round 2), the sniper (round 3), the card-round hint (round 9).
#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/hud/UIManager.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"
#include "tutorial/PanelCryup.h"
#include "tutorial/teach_knight.h"
#include "tutorial/teach_ui.h"

namespace {
using HT = GameData::HeroType;

using teach::pauseGame;
using teach::resumeGame;
using teach::show;
SingtonData& sd() { return SingtonData::getInstance(); }
}  // namespace

// ---- round 2: the knight transfer

void UIManager::delayShowT12() { delay(1.6f, [this] { showTeach12(); }); }

void UIManager::showTeach12() {
  placeAtWorld(teach12, {0.8f, 1, 0});
  show(teach12);
  pauseGame();
}

void UIManager::chaT12() { show(teach12, false); }

// The ring's tap: replaces the knight with a Tianlong summoned at his current position, then
// closes the prompt.
void UIManager::clT12_quan() {
  HeroBase* k = teach::findKnight();
  // Comes before the test of k, so a missing or dead knight cannot leave the game paused. In that
  // case ifTeach12 stays set.
  resumeGame();
  if (k) {
    show(k->changeHero, false);
    k->zhaohuan(k->obj().position(), HT::Tianlong);
    SingtonData& d = sd();
    d.mysaveData.ifTeach12 = false;
    d.SaveMyData();
  }
  chaT12();
}

// ---- round 2: the crystal upgrade

void UIManager::showTeach6() {
  delay(1, [this] {
    // The anchor is worked out after the delay, from the crystal's position at that moment.
    // Without a crystal object it is (0, 1, 0).
    placeAtWorld(teach6, (shuijing ? shuijing->position() : Vector3{}) + Vector3{0, 1, 0});
    if (auto* c = teach6 ? teach6->get<PanelCryup>() : nullptr) c->fitSpeech();
    show(teach6);
    pauseGame();
  });
}

void UIManager::chaT6() {
  sd().mysaveData.ifTeach6 = false;
  if (SpawnManager* sp = battle::spawnMgr()) sp->OnClickNX();
}

// ---- round 3: the sniper

void UIManager::showT4() { delay(8, [this] { showTeach4(); }); }

// Opens the third hero slot and assigns Jujishou to it, adds 100 to zhaoGold and then pauses. The
// hero list and the gold change even when there is no crystal manager; just the lock and the logo
// are skipped.
void UIManager::showTeach4() {
  SingtonData& d = sd();
  placeAtWorld(teach4, (tazuo2 ? tazuo2->position() : Vector3{}) + Vector3{-0.6f, 0, 0});
  show(teach4);
  d.lockZhen2 = false;
  ShuijingManager* sj = battle::crystal();
  if (sj) show(sj->lockzhen2, false);
  while (d.ls_hero_WtOn.size() < 3) d.ls_hero_WtOn.push_back(HT::Nobody);
  // Index 2 exists only because the loop above pads the list with Nobody: a list of one hero gets
  // two entries first, while one of three or more is left as long as it was.
  d.ls_hero_WtOn[2] = HT::Jujishou;
  if (sj)
    if (auto* logo = sj->herologo2.get())
      if (auto* img = logo->get<eng::Image>()) img->sprite = CommonSet::getHeroLogo(d.ls_hero_WtOn[2]);
  d.zhaoGold += 100;
  updateNum(2);
  pauseGame();
}

void UIManager::chaT4() { show(teach4, false); }

// ---- round 9 and the spare hint

void UIManager::delayShowT10() { delay(4, [this] { showTeach10(); }); }

// Shows the hint without pausing the game. The timed hide leaves ifTeach10 as it is; chaT10 is
// what clears it.
void UIManager::showTeach10() {
  show(teach10);
  delay(6, [this] { show(teach10, false); });
}

void UIManager::chaT10() {
  sd().mysaveData.ifTeach10 = false;
  show(teach10, false);
}

void UIManager::showTeach11() {
  delay(3, [this] {
    show(teach11);
    // Scheduled from inside the first delay, so the hint goes 3 + 4 = 7 seconds after the call.
    delay(4, [this] { show(teach11, false); });
  });
}

void UIManager::chaT11() {
  sd().mysaveData.ifTeach11 = false;
  show(teach11, false);
}
