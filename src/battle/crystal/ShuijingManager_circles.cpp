// The four summoning circles (fazhen) around the crystal: hero circles 1 and
// 2 and tower circles 3 and 4, their menus (youquan), prices and summons.
#include "battle/effects/AudioManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "heroes/units/fu_crystle.h"
#include "heroes/base/zhaohuan.h"

namespace {
void show(const eng::Ref<eng::SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}
void setTexts(const eng::Ref<eng::SceneObject>& o, int value) {
  if (!o) return;
  std::vector<eng::Text*> texts;
  o->getAllInChildren<eng::Text>(texts);
  for (auto* t : texts) t->text = std::to_string(value);
}
void buzu() {
  if (UIManager* ui = battle::ui()) ui->showBuzu();
}
void sound17() {
  if (AudioManager* a = battle::sound()) a->playEffct(17);
}
void heroesStand() {
  if (SpawnManager* sp = battle::spawnMgr()) sp->CtrlHeroStand();
}
}  // namespace

// The result says whether the name was known, not whether the tap did anything: a locked circle or
// an entry refused for lack of gold still gives true.
bool ShuijingManager::handleCircleTap(const std::string& name) {
  if (name == "fazhen1") tapCircleHero(1);
  else if (name == "fazhen2") tapCircleHero(2);
  else if (name == "fazhen3") tapCircleTower(3);
  else if (name == "fazhen4") tapCircleTower(4);
  else if (name == "hero_1") tapHeroEntry(1);
  else if (name == "hero_2") tapHeroEntry(2);
  else if (name == "ta1_jian") tapTowerEntry(true, false);
  else if (name == "ta1_fa") tapTowerEntry(true, true);
  else if (name == "ta2_jian") tapTowerEntry(false, false);
  else if (name == "ta2_fa") tapTowerEntry(false, true);
  else return false;
  return true;
}

// Sets the price that tapHeroEntry later charges, so the circle has to be tapped before its entry.
void ShuijingManager::tapCircleHero(int which) {
  const bool locked = which == 1 ? singlData->lockZhen1 : singlData->lockZhen2;
  if (locked) return;
  ObjRef& menu = which == 1 ? youquan1 : youquan2;
  show(menu, true);
  show(which == 1 ? youquan2 : youquan1, false);
  const std::string routine = which == 1 ? "HideQuan1" : "HideQuan2";
  delayNamed(routine, 1.5f, [this, which] { show(which == 1 ? youquan1 : youquan2, false); });
  // An empty loadout entry opens the menu but leaves its price as it was (its
  // summon entry refuses the tap).
  if (loadout(size_t(which)) == HeroType::Nobody) return;
  // The first hero costs 40 and later ones 100, whichever circle is used.
  priceZh_hero = ifZhaoOneHero ? 100 : 40;
  setTexts(menu, priceZh_hero);
}

void ShuijingManager::tapCircleTower(int which) {
  const bool locked = which == 3 ? singlData->lockZhen3 : singlData->lockZhen4;
  if (locked) return;
  ObjRef& menu = which == 3 ? youquan3 : youquan4;
  show(menu, true);
  const std::string routine = which == 3 ? "HideQuan3" : "HideQuan4";
  delayNamed(routine, 1.5f, [this, which] { show(which == 3 ? youquan3 : youquan4, false); });
  // The first tower costs 60 and later ones 80. Both tower menus share this one price field.
  priceZh_ta = ifZhaoOneTa ? 80 : 60;
  setTexts(menu, priceZh_ta);
}

void ShuijingManager::tapHeroEntry(int which) {
  const HeroType hero = loadout(size_t(which));
  if (hero == HeroType::Nobody) return;  // refused: nothing to summon, nothing charged
  if (priceZh_hero > singlData->zhaoGold) {
    buzu();
    return;
  }
  zhaohuan(hero, which);
  singlData->zhaoGold -= priceZh_hero;
  ifZhaoOneHero = true;
  sound17();
  delayHide(0.01f, which == 1 ? fazhen1 : fazhen2);
  heroesStand();
}

// upta selects circle 3 and the ta1 slot, otherwise circle 4 and ta2; magic selects the template.
void ShuijingManager::tapTowerEntry(bool upta, bool magic) {
  if (singlData->zhaoGold < priceZh_ta) {
    buzu();
    return;
  }
  // The gold is taken now, though the tower appears only 1.5 s later through delayShowTa.
  singlData->zhaoGold -= priceZh_ta;
  ifZhaoOneTa = true;
  ObjRef circle = upta ? fazhen3 : fazhen4;
  const float lift = upta ? 0 : 0.1f;
  // Circle 4 at (3, 1) puts the effect at (2.8, 1.1) and the tower at (2.8, 1.7). Without a circle
  // the crystal's own position is the base.
  const Vector3 at = (circle ? circle->position() : self()->position()) + Vector3{0, lift, 0} + Vector3{-0.2f, 0, 0};
  if (EffectManager* fx = battle::effects())
    if (eng::SceneObject* e = fx->getEffct(25)) e->setPosition(at);
  sound17();
  delayHide(0.01f, circle);
  delayShowTa(upta, magic, at + Vector3{0, 0.6f, 0});
  heroesStand();
}

// Depth follows height, here by an eighth: y = 2 gives z = 0.25. Circle 1 hands on logo position 2
// and circle 2 position 3.
void ShuijingManager::zhaohuan(HeroType hero, int pos) {
  if (hero == HeroType::Nobody) return;
  ObjRef circle = pos == 1 ? fazhen1 : fazhen2;
  const Vector3 c = circle ? circle->position() : self()->position();
  zhaohuanHero({c.x, c.y, c.y * 0.125f}, hero, pos == 1 ? 2 : 3);
}

// No hero is created here: the copy of effect 20 is given the hero's tag, place and logo position
// through its zhaohuan component.
void ShuijingManager::zhaohuanHero(Vector3 pos, HeroType hero, int logoPos) {
  EffectManager* fx = battle::effects();
  eng::SceneObject* e = fx ? fx->getEffct(20) : nullptr;
  if (!e) return;
  e->setPosition(pos);
  // The leading :: is needed because the member function zhaohuan hides the class of the same
  // name.
  if (auto* z = e->get<::zhaohuan>()) {
    z->toUpHero = CommonSet::GetHeroTag(hero);
    z->toUpPos = pos;
    z->logoPos = logoPos;
  }
}

// The template name is read when the delay ends, and ta1 or ta2 keeps its earlier value until the
// tower has been created.
void ShuijingManager::delayShowTa(bool upta, bool magic, Vector3 pos) {
  delay(1.5f, [this, upta, magic, pos] {
    eng::SceneObject* ta = eng::world().instantiate(magic ? mota : wuta, pos);
    if (!ta) return;
    if (auto* fc = ta->get<fu_crystle>()) fc->isMagic = magic;
    (upta ? singlData->ta1 : singlData->ta2) = ta->ref();
  });
}

// The object is captured by value, so the caller's field may be reassigned meanwhile without
// changing what gets hidden.
void ShuijingManager::delayHide(float tim, ObjRef obj) {
  delay(tim, [obj] { show(obj, false); });
}
