// The battle HUD core: set-up by mode, counters, hero slots and skill
// buttons, the shortage popup, pause and the sound switches.
#include "battle/hud/UIManager.h"

#include <algorithm>

#include "battle/effects/AudioManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/director/HeroHandlMSG.h"
#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/hud/piaozi.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"
#include "heroes/base/zhaohuan.h"

namespace {
using RM = GameData::RoundMod;
using HT = GameData::HeroType;

void show(const eng::Ref<eng::SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}
void showParent(const eng::Ref<eng::SceneObject>& o, bool on) {
  if (o && o->parent()) o->parent()->setActive(on);
}
void setText(const eng::Ref<eng::SceneObject>& o, const std::string& s) {
  if (auto* t = o ? o->getInChildren<eng::Text>(true) : nullptr) t->text = s;
}
void setImage(const eng::Ref<eng::SceneObject>& o, const std::string& sprite) {
  if (auto* im = o ? o->get<eng::Image>() : nullptr) im->sprite = sprite;
}
void sound(int id) {
  if (AudioManager* a = battle::sound()) a->playEffct(id);
}
// Finds the hero by its tag. An object already marked for destruction counts as absent, so callers
// never act on a dying hero.
eng::SceneObject* heroObject(HT ht) {
  if (ht == HT::Nobody) return nullptr;
  eng::SceneObject* o = eng::world().findWithTag(CommonSet::GetHeroTag(ht));
  return o && !o->destroyRequested() ? o : nullptr;
}
// Being on the field means being listed in heroListOnline with a live object. A hero that exists
// in the scene but is not listed does not count.
bool onField(HT ht) {
  SpawnManager* sp = battle::spawnMgr();
  if (!sp) return false;
  return std::any_of(sp->heroListOnline.begin(), sp->heroListOnline.end(),
                     [ht](const SpawnManager::HeroStruct& h) { return h.obj && h.heroType == ht; });
}
}  // namespace

void UIManager::awake() {
  heroType1 = HT::Qishi;
  heroType2 = heroType3 = heroType4 = HT::Nobody;
  whichLogo = 0;
  gongIDList.clear();
  gongIDListTemp.clear();
}

// Order matters here: the managers and the singleton are fetched first because the steps below
// read them, the card positions are recorded before the hand is set up, and the saved sound
// switches are applied last.
void UIManager::start() {
  Instance = ref<UIManager>();
  if (shuijing) shuij = shuijing->get<ShuijingManager>();
  spm = battle::spawnMgr();
  effMgr = battle::effects();
  audio_m = battle::sound();
  sington = &SingtonData::getInstance();
  SingtonData& sd = *sington;
  if (AudioManager* a = battle::sound()) a->playBgm(sd.sceneNum);
  onLineSan = {};
  shutBigEff();
  // These are the cards' resting positions, so they are taken before initBingCards runs.
  if (bingCard_1) posFst_card1 = bingCard_1->localPosition;
  if (bingCard_2) posFst_card2 = bingCard_2->localPosition;
  if (bingCard_3) posFst_card3 = bingCard_3->localPosition;
  show(zhezhao1, false);
  show(zhezhao2, false);
  if (sd.roundMod != RM::kapai) initBingCards();
  heroType1 = HT::Qishi;
  // The fills' parents are the dark overlays, so hiding them clears the cooldown look; logoHei
  // shows a parent again.
  showParent(skBtn_per_1, false);
  showParent(skBtn_per_2, false);
  showParent(skBtn_per_3, false);
  show(cb_p1_fu, false);
  show(cb_p2_fu, false);
  show(cb_p3_fu, false);
  sd.ifUpCdTM = true;
  updateNum(2);
  updateNum(3);
  // In this mode the wave counter takes the currency counter's place. The position is copied
  // before the currency text is moved far out of view, otherwise both would end up there.
  if (sd.roundMod == RM::fangxian && showWave && showZhao) {
    showWave->localPosition = showZhao->localPosition;
    showZhao->localPosition = {2000, 2000, 2000};
  }
  switch (sd.roundMod) {
    case RM::basic:
      show(startBtn, false);
      show(panalCard3, true);
      show(panalCard6, false);
      show(panalCard5, false);
      break;
    case RM::fangxian:
      show(startBtn, false);
      show(panalCard5, true);
      show(panalCard3, false);
      show(panalCard6, false);
      break;
    case RM::kapai:
      show(startBtn, false);
      show(panalRtDown, false);
      show(panalCard3, false);
      show(panalCard5, false);
      show(panalCard6, true);
      break;
    // Other modes keep the panels as the scene set them.
    default:
      break;
  }
  const SaveData& sv = sd.mysaveData;
  if (sd.sceneNum == 1) {
    if (sv.ifTchNe1 && sd.roundNum == 1) {
      show(btnPause, false);
      delayshowNe1();
    }
    if (sv.ifTeach10 && sd.roundNum == 9) delayShowT10();
    if (sv.ifTeach12 && sd.roundNum == 2) delayShowT12();
  }
  // Zero, one or two configured cards are passed on as they are, and three or more become 4: a
  // list of 3 gives showWhat(4). The first battle overrides this with 0 while ifTchNe7 is set.
  int slots = int(sv.lsHandCardCfg.size());
  if (slots > 2) slots = 4;
  if (sd.sceneNum == 1 && sd.roundNum == 1 && sv.ifTchNe7) slots = 0;
  showWhat(slots);
  scenceName = "0508";
  sd.iffish = false;
  startTime = float(eng::world().time().realtimeSinceStartup);
  // playBgm was already called above whatever the setting, so the muted branch has to stop the
  // sound as well as swap the toggle looks.
  if (sv.canPlayBGM) {
    show(musiOn, true);
    show(musiOff, false);
    if (AudioManager* a = battle::sound()) a->playBgm(sd.sceneNum);
  } else {
    show(musiOff, true);
    show(musiOn, false);
    if (AudioManager* a = battle::sound()) a->stopAll();
  }
  show(effOn, sv.canPlayEffect);
  show(effOff, !sv.canPlayEffect);
}

// Card input and cooldowns are handled every frame, but the currency text is rebuilt only once
// more than a second of deltaTime has built up. The wave text is not polled: it changes when
// updateNum(3) is called.
void UIManager::update() {
  handleClick();
  handSk_cd_show();
  tiemr_show += eng::world().deltaTime();
  if (tiemr_show > 1) {
    tiemr_show = 0;
    updateNum(2);
  }
}

// ---- counters and popups

void UIManager::updateNum(int type) {
  // Fetched on demand, so counters can be updated before start has run.
  if (!sington) sington = &SingtonData::getInstance();
  if (type == 2) setText(showZhao, std::to_string(sington->zhaoGold));
  else if (type == 3) setText(showWave, std::to_string(sington->nowWave) + "/" + std::to_string(sington->allWave));
}

void UIManager::showzi(bool ifhong, const std::string& zi, Vector3 pos) {
  if (!piaozi) return;
  if (auto* p = piaozi->get<::piaozi>()) p->showzi(ifhong, zi, pos);
}

void UIManager::showBuzu() {
  eng::SceneObject* b = buzu.get();
  if (!b) return;
  // Running tweens are killed first, so a repeated call starts again from the small size instead
  // of fighting the previous animation.
  eng::tw::killAll(b);
  b->localPosition = {0, 312, 2};
  b->localScale = {0.05f, 0.03f, 1};
  // The target is the start plus an offset: x grows from 0.05 to 1.55 and y from 0.03 to 1.53,
  // while the move below lifts y from 312 to 424.
  eng::tw::scale(b, b->localScale + Vector3{1.5f, 1.5f, 1}, 0.2f);
  eng::tw::localMove(b, b->localPosition + Vector3{0, 112, 2}, 1);
  // The popup is put away by moving it to y 2200, not by deactivating it. The captured reference
  // is tested in case the popup is gone after the second.
  delay(1, [r = buzu] {
    if (r) r->localPosition = {0, 2200, 2};
  });
}

void UIManager::logoHei(int which) {
  if (which == 1) showParent(skBtn_per_1, true);
  else if (which == 2) showParent(skBtn_per_2, true);
  else if (which == 3) showParent(skBtn_per_3, true);
}

// The lowest matching slot wins if a kind is held by more than one.
int UIManager::getWhichPos(HeroType ht) {
  if (ht == heroType1) return 1;
  if (ht == heroType2) return 2;
  if (ht == heroType3) return 3;
  return 0;  // not on the bar: callers leave every slot alone
}

// Each slot has a left and a right button, and both carry the same logo.
void UIManager::setSlotImages(int slot, HeroType ht) {
  const std::string logo = CommonSet::getHeroLogo(ht);
  if (slot == 1) setImage(leftBtn_1, logo), setImage(rightBtn_1, logo);
  if (slot == 2) setImage(leftBtn_2, logo), setImage(rightBtn_2, logo);
  if (slot == 3) setImage(leftBtn_3, logo), setImage(rightBtn_3, logo);
}

// Slots 1 and 2 take the new logo at once; slot 3 takes it only if the hero is already on the
// field. Any other position just records whichLogo.
void UIManager::upHeroOn(HeroType ht, int pos) {
  whichLogo = pos;
  if (pos == 1) {
    heroType1 = ht;
    setSlotImages(1, ht);
  } else if (pos == 2) {
    heroType2 = ht;
    setSlotImages(2, ht);
  } else if (pos == 3) {
    heroType3 = ht;
    if (onField(ht)) setSlotImages(3, ht);
  }
}

// ---- skill buttons

void UIManager::heroSkill(HeroType kind) {
  if (!sington) sington = &SingtonData::getInstance();
  // A cast costs 30, so 29 does nothing and exactly 30 is enough and leaves 0.
  if (kind == HT::Nobody || sington->douNum < 30) return;
  eng::SceneObject* hero = heroObject(kind);
  HeroBase* hb = hero ? hero->get<HeroBase>() : nullptr;
  // A hero under control or already in its main skill is refused before anything is spent.
  if (!hb || hb->isbeCtrl || hb->isMainSking) return;
  // A dead or benched hero, or a battle already decided, casts nothing and costs nothing.
  if (hb->dead || !hb->isOnline || !onField(kind)) return;
  // Without a spawn manager onField has already failed, so this only has to rule out a decided
  // battle.
  if (SpawnManager* sp = battle::spawnMgr(); sp && sp->result() != BattleResult::none) return;
  if (auto* router = hero->get<HeroHandlMSG>()) router->todoByMSG(4);
  sington->douNum -= 30;
  sington->upJobFishData(15);
}

void UIManager::onHero1_skill() { heroSkill(heroType1); }
void UIManager::onHero2_skill() { heroSkill(heroType2); }
void UIManager::onHero3_skill() { heroSkill(heroType3); }

// ---- hero slots

void UIManager::onHero1() {
  whichLogo = 1;
  // heroObj is refreshed only while slot 1 holds Qishi; the selection below uses whatever kind the
  // slot holds.
  if (heroType1 == HT::Qishi) heroObj = heroObject(HT::Qishi);
  if (SpawnManager* sp = battle::spawnMgr()) sp->selectHero(heroType1);
}

// The button always assigns Fashi to slot 2. If that hero is on the field the tap selects it,
// otherwise it starts the summoning effect and sets the logo. onHero3 works the same way with its
// own kind and position.
void UIManager::onHero2() {
  whichLogo = 2;
  heroType2 = HT::Fashi;
  if (onField(heroType2)) {
    if (SpawnManager* sp = battle::spawnMgr()) sp->selectHero(heroType2);
  } else {
    zhaohuan({-1, -0.5f, 0}, heroType2);
    setSlotImages(2, heroType2);
  }
}

void UIManager::onHero3() {
  whichLogo = 3;
  heroType3 = HT::Tiejuren;
  if (onField(heroType3)) {
    if (SpawnManager* sp = battle::spawnMgr()) sp->selectHero(heroType3);
  } else {
    zhaohuan({-1, 1.5f, 0}, heroType3);
    setSlotImages(3, heroType3);
  }
}

// Unlike slots 2 and 3 this plays no summoning effect: it places an object already in the scene,
// so nothing more happens if the tag finds none.
void UIManager::onHero4() {
  whichLogo = 4;
  heroType4 = HT::Jujishou;
  eng::SceneObject* o = heroObject(HT::Jujishou);
  SpawnManager* sp = battle::spawnMgr();
  if (!o || !sp) return;
  o->setActive(true);
  o->setPosition({-2, 0.5f, 0});
  if (auto* hb = o->get<HeroBase>()) {
    hb->_state = GameData::QishiState::Idle;
    hb->isOnline = true;
  }
  // A second tap must not add the same object twice, because the list is walked once per entry
  // when heroes get messages.
  const bool listed = std::any_of(sp->heroListOnline.begin(), sp->heroListOnline.end(),
                                  [o](const SpawnManager::HeroStruct& h) { return h.obj == o; });
  if (!listed) {
    SpawnManager::HeroStruct h;
    h.setValue(o->ref(), HT::Jujishou);
    sp->heroListOnline.push_back(h);
  }
}

// The hero is not created here. Effect 20 carries the hero's tag and the target position, so
// without an effect manager or a free effect object nothing is summoned.
void UIManager::zhaohuan(Vector3 pos, HeroType ht) {
  EffectManager* fx = battle::effects();
  eng::SceneObject* e = fx ? fx->getEffct(20) : nullptr;
  if (!e) return;
  e->setPosition(pos);
  // The leading :: picks the component type; inside this class the bare name means this method.
  if (auto* z = e->get<::zhaohuan>()) {
    z->toUpHero = CommonSet::GetHeroTag(ht);
    z->toUpPos = pos;
  }
}

void UIManager::cansleSeletHero() {
  SpawnManager* sp = battle::spawnMgr();
  if (!sp) return;
  // Entries can hold an empty reference, so each object is tested before message 5 is sent to its
  // router.
  for (auto& h : sp->heroListOnline)
    if (h.obj)
      if (auto* r = h.obj->get<HeroHandlMSG>()) r->todoByMSG(5);
}

void UIManager::ondClickNT() {
  if (SpawnManager* sp = battle::spawnMgr()) sp->OnClickNX();
}

void UIManager::startGame() {
  // sington is used unchecked, so start or another call that sets it must have come first.
  if (AudioManager* a = battle::sound()) a->playBgm(sington->sceneNum);
  SpawnManager* sp = battle::spawnMgr();
  if (sp) sp->CtrlHeroStand();
  sound(30);
  if (sp) sp->startGuaiUp();
  show(startBtn, false);
}

// ---- pause and settings

void UIManager::cl_puase() {
  sound(25);
  // Scale 0 stops game time, and with it everything that counts on deltaTime, until cha_pasue sets
  // it back to 1.
  eng::world().setTimeScale(0);
  show(puaseAll, true);
}

void UIManager::cha_pasue() {
  sound(26);
  eng::world().setTimeScale(1);
  show(puaseAll, false);
}

// The chosen side's button stays interactable and the other is disabled. The choice is held in
// mysaveData until a later SaveMyData writes it out.
void UIManager::cl_ps_bing_lf() {
  if (auto* b = ps_cao_bing_right ? ps_cao_bing_right->get<eng::Button>() : nullptr) b->interactable = false;
  if (auto* b = ps_cao_bing_left ? ps_cao_bing_left->get<eng::Button>() : nullptr) b->interactable = true;
  sington->mysaveData.bingTypeLeft = true;
}

void UIManager::cl_ps_bing_rt() {
  if (auto* b = ps_cao_bing_right ? ps_cao_bing_right->get<eng::Button>() : nullptr) b->interactable = true;
  if (auto* b = ps_cao_bing_left ? ps_cao_bing_left->get<eng::Button>() : nullptr) b->interactable = false;
  sington->mysaveData.bingTypeLeft = false;
}

// This handles a tap on the "on" look, so it switches effects off and swaps to the "off" look.
// EffOff does the reverse, and the music pair follows the same naming.
void UIManager::EffOn() {
  sington->mysaveData.canPlayEffect = false;
  show(effOff, true);
  show(effOn, false);
  sington->SaveMyData();
  sound(26);
}

void UIManager::EffOff() {
  sington->mysaveData.canPlayEffect = true;
  show(effOn, true);
  show(effOff, false);
  sington->SaveMyData();
  sound(26);
}

void UIManager::MusicOn() {
  sington->mysaveData.canPlayBGM = false;
  // Stopping comes before sound 26 below, so that the stop does not cut it short.
  if (AudioManager* a = battle::sound()) a->stopAll();
  show(musiOff, true);
  show(musiOn, false);
  sington->SaveMyData();
  sound(26);
}

void UIManager::MusicOff() {
  sington->mysaveData.canPlayBGM = true;
  if (AudioManager* a = battle::sound()) a->playBgm(sington->sceneNum);
  show(musiOn, true);
  show(musiOff, false);
  sington->SaveMyData();
  sound(26);
}
