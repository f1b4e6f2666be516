// Tutorial steps of the crystal: the first-battle panels show the menu and
// then perform the upgrade or a circle summon without the player paying.
#include <algorithm>

#include "battle/effects/AudioManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "data/SingtonData.h"
#include "engine/ui.h"

namespace {
void show(const eng::Ref<eng::SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}
void setText(const eng::Ref<eng::SceneObject>& o, int value) {
  if (auto* t = o ? o->getInChildren<eng::Text>(true) : nullptr) t->text = std::to_string(value);
}
}  // namespace

void ShuijingManager::teachShowCry() {
  if (cry_quan && cry_quan->activeSelf()) return;
  if (singlData->sceneNum == 1 && (singlData->roundNum == 1 || singlData->roundNum == 2) && cry_lv > 1) {
    singlData->lockUpCry = true;
    show(lockup, true);
    show(up_jian, false);
    show(cry_jian, false);
  }
  show(cry_quan, true);
}

void ShuijingManager::teachUpCry() {
  show(cry_quan, false);
  if (cry_lv >= 1 && cry_lv <= 3) {
    ++cry_lv;
    upShowCry();
    sj_life_begin = maxLivesAt(cry_lv);
    sj_life_now += 2;
    upHpByLife(sj_life_now, sj_life_begin);
    // The price last shown (0 before any crystal tap), never below zero.
    singlData->zhaoGold = std::max(0, singlData->zhaoGold - price_upCry);
    if (AudioManager* a = battle::sound()) a->playEffct(17);
    if (EffectManager* fx = battle::effects())
      if (eng::SceneObject* e = fx->getEffct(26)) e->setPosition(self()->position() + Vector3{0, -0.1f, 0});
  }
  show(cry_quan, false);
}

void ShuijingManager::teachFsShow() {
  show(youquan1, true);
  show(youquan2, false);
  priceZh_hero = 40;
  setText(youquan1, 40);
}

void ShuijingManager::teachFsZhao() {
  show(youquan1, false);
  show(youquan2, false);
  // Pays itself 40 and charges the price last shown: after teachFsShow the
  // summon is free.
  singlData->zhaoGold += 40;
  if (priceZh_hero > singlData->zhaoGold) {
    if (UIManager* ui = battle::ui()) ui->showBuzu();
    return;
  }
  const HeroType hero = loadout(1);
  zhaohuan(hero, 1);
  singlData->zhaoGold -= priceZh_hero;
  ifZhaoOneHero = true;
  if (AudioManager* a = battle::sound()) a->playEffct(17);
  delayHide(0.01f, fazhen1);
  if (SpawnManager* sp = battle::spawnMgr()) sp->CtrlHeroStand();
  dlMainSk(2);
  if (hero == HeroType::Fashi && singlData->mysaveData.ifTeach5)
    if (UIManager* ui = battle::ui()) ui->showTeach5();
}

void ShuijingManager::teachJjShow() {
  show(youquan1, false);
  show(youquan2, true);
  priceZh_hero = 100;
  setText(youquan2, 100);
}

void ShuijingManager::teachJjZhao() {
  show(youquan1, false);
  show(youquan2, false);
  // Pays itself 100 and charges the price last shown: after teachJjShow the
  // summon is free.
  singlData->zhaoGold += 100;
  if (priceZh_hero > singlData->zhaoGold) {
    if (UIManager* ui = battle::ui()) ui->showBuzu();
    return;
  }
  zhaohuan(HeroType::Jujishou, 2);
  singlData->zhaoGold -= priceZh_hero;
  if (AudioManager* a = battle::sound()) a->playEffct(17);
  ifZhaoOneHero = true;
  delayHide(0.01f, fazhen2);
  if (SpawnManager* sp = battle::spawnMgr()) sp->CtrlHeroStand();
  dlMainSk(3);
}

void ShuijingManager::dlMainSk(int which) {
  delay(2, [this, which] {
    singlData->douNum += 30;
    UIManager* ui = battle::ui();
    if (!ui) return;
    if (which == 3) ui->onHero3_skill();
    else if (which == 2) ui->onHero2_skill();
    else if (which == 1) ui->onHero1_skill();
  });
}
