// The tutorial calls the battle makes on the HUD. Stand-ins until the
// tutorial screens exist: they keep the data the battle relies on and never
// pause the game, so a battle always runs on.
#include "battle/crystal/ShuijingManager.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "data/SingtonData.h"
#include "platform/log.h"

namespace {
void show(const eng::Ref<eng::SceneObject>& o) {
  if (auto* p = o.get()) p->setActive(true);
}
SingtonData* sd() { return battle::data(); }
}  // namespace

void UIManager::delayshowNe1() { delay(0.2f, [this] { show(showTchNe1); }); }
void UIManager::delayshowNe2() { delay(2, [this] { show(showTchNe2); }); }
void UIManager::delayShowT10() { delay(4, [this] { show(teach10); }); }
void UIManager::delayShowT12() { delay(1.6f, [this] { show(teach12); }); }
void UIManager::showTeach1() { show(teach1); }
void UIManager::showT4() { delay(8, [] { plat::logInfo("battle: tutorial step 4"); }); }
void UIManager::showTeach6() { delay(1, [this] { show(teach6); }); }
void UIManager::showTchNe7() { delay(5, [] { plat::logInfo("battle: tutorial step 7"); }); }

void UIManager::showTeach4() {
  show(teach4);
  SingtonData* d = sd();
  if (!d) return;
  d->lockZhen2 = false;
  if (auto* sj = battle::crystal())
    if (auto* l = sj->lockzhen2.get()) l->setActive(false);
  while (d->ls_hero_WtOn.size() < 3) d->ls_hero_WtOn.push_back(GameData::HeroType::Nobody);
  d->ls_hero_WtOn[2] = GameData::HeroType::Jujishou;
  d->zhaoGold += 100;
}

void UIManager::showTeach5() {
  delay(2, [this] {
    show(teach5);
    if (SingtonData* d = sd()) d->douNum += 30;
    onHero2_skill();
  });
}
