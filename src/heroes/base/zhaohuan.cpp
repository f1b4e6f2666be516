/*
 * Brings a hero onto the field in timed steps driven by an effect object. create() obtains the
 * effect and stores the request on it, and start() schedules the three steps. Each step finds the
 * hero again by tag instead of keeping a pointer, so a hero that disappears in between is noticed.
 * The effect removes itself once all steps are counted and its clip is over.
 */
#include "heroes/base/zhaohuan.h"

#include <algorithm>

#include "battle/effects/EffectManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/clip.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"

zhaohuan* zhaohuan::create(Vector3 pos, const std::string& heroTag, int logoPos, bool ifSelet) {
  EffectManager* em = battle::effects();
  eng::SceneObject* eff = em ? em->getEffct(20) : nullptr;
  if (!eff) eff = eng::world().instantiate("eff_zhaohuan");
  if (!eff) eff = eng::world().create("eff_zhaohuan");
  eff->setPosition(pos);
  auto* z = eff->get<zhaohuan>();
  // A copy that already carries the component is reused; a second one would run every step twice.
  if (!z) z = eff->add<zhaohuan>();
  z->toUpHero = heroTag;
  z->toUpPos = pos;
  z->logoPos = logoPos;
  z->ifSelet = ifSelet;
  return z;
}

HeroBase* zhaohuan::hero() {
  eng::SceneObject* o = eng::world().findWithTag(toUpHero);
  return o && !o->destroyRequested() ? o->get<HeroBase>() : nullptr;
}

void zhaohuan::start() {
  if (auto* anim = obj().get<eng::ClipPlayer>()) anim->play("Sprite");
  delay(0.6f, [this] { heroShow(); });
  delay(1.3f, [this] { heroUp(); });
  delay(1.6f, [this] { dlCtrl(); });
}

void zhaohuan::update() {
  auto* anim = obj().get<eng::ClipPlayer>();
  // Not before the three steps are done: a short clip must not leave the hero held.
  if ((!anim || !anim->isPlaying()) && steps_ >= 3) obj().destroy();
}

void zhaohuan::heroShow() {
  HeroBase* h = hero();
  if (!h) {  // no such hero in this battle: the effect just ends
    obj().destroy();
    return;
  }
  // Counted only with a hero present; without one the effect has already been told to end.
  ++steps_;
  h->_state = GameData::QishiState::Idle;
  // Holds the hero until dlCtrl clears the flag a second later (0.6 s to 1.6 s).
  h->isbeCtrl = true;
  h->obj().setPosition(toUpPos);
  const auto kind = CommonSet::GetHeroType(toUpHero);
  if (UIManager* ui = battle::ui()) {
    ui->upHeroOn(kind, logoPos);
    ui->upHeroOn(kind, logoPos);
  }
}

void zhaohuan::heroUp() {
  HeroBase* h = hero();
  if (!h) {
    obj().destroy();
    return;
  }
  ++steps_;
  const auto kind = CommonSet::GetHeroType(toUpHero);
  h->mainSkillTimer = 0;
  h->isOnline = true;
  // In singHero rounds this runs whatever ifSelet says; ifSelet is handled separately at the end.
  if (SingtonData::getInstance().roundMod == GameData::RoundMod::singHero) h->seletHandle(true, false);
  // Placed again, as 0.7 s have passed since heroShow and the hero may have been moved.
  h->obj().setPosition(toUpPos);
  if (SpawnManager* sm = battle::spawnMgr()) {
    auto& list = sm->heroListOnline;
    // Listed once: a hero brought on twice must still leave with one removal.
    const bool listed = std::any_of(list.begin(), list.end(), [&](const SpawnManager::HeroStruct& e) {
      return e.obj.get() == &h->obj();
    });
    if (!listed) {
      SpawnManager::HeroStruct e;
      e.setValue(h->obj().ref(), kind);
      list.push_back(e);
    }
  }
  if (UIManager* ui = battle::ui()) {
    ui->upHeroOn(kind, logoPos);
    ui->startTimer(ui->getWhichPos(kind), 1);
  }
  if (ifSelet) {
    h->isOnline = true;
    h->Selected = true;
    h->setShown(h->taoquan, true);
  }
}

void zhaohuan::dlCtrl() {
  // Counted even if the hero is gone, because update() waits for three steps before it destroys
  // the effect.
  ++steps_;
  if (HeroBase* h = hero()) h->isbeCtrl = false;
}
