// A monster's death: the kill bonus, the kill count and save, the death
// start, the earth dragon's swallow and the death sounds.
#include "battle/effects/AudioManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/hud/GoldFly.h"
#include "battle/director/SpawnManager.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiCtrl.h"
#include "enemies/monster_templates.h"
#include "heroes/base/HeroBase.h"

namespace {
using GT = GameData::GuaiType;
}  // namespace

void GuaiCtrl::killBranch() {
  // Every hit that leaves no life gives the killer's bonus its chance, also on
  // a monster already dying; the death itself starts once.
  if (!sington) sington = &SingtonData::getInstance();
  if (sington->soFKilGod102 && CommonSet::ifThisHero(whoKill))
    if (auto* sp = spm.get())
      for (auto& h : sp->heroListOnline) {
        if (h.heroType != whoKill) continue;
        eng::SceneObject* u = liveUnit(h.obj);
        auto* hb = u ? u->get<HeroBase>() : nullptr;
        if (hb && hb->isOnline) hb->soFKillGod();
      }
  if (!dead) handle_dead();
}

void GuaiCtrl::countKill() {
  if (killCounted) return;
  killCounted = true;
  sington->upJobFishData(5);
  sington->upScoreDt(24);
  sington->upScoreDt(25);
  sington->upScoreDt(26);
  sington->SaveMyData();
}

void GuaiCtrl::handle_dead() {
  sington = &SingtonData::getInstance();
  countKill();
  if (deadStep != 0 || dead) return;
  dead = true;
  deadStep = 1;
  if (auto* h = hong.get()) h->localScale = {0, 0, 0};
  hideLifeBar(xuetiao.get());
  playDeadAud();
}

void GuaiCtrl::tunshi() {
  sington = &SingtonData::getInstance();
  countKill();
  // Rewards are paid once: a monster whose death steps have already paid
  // them is only taken off the field.
  const bool paid = deadStep == 2;
  dead = true;
  hideLifeBar(xuetiao.get());
  if (!paid) {
    if (auto* h = hong.get()) h->localScale = {0, 0, 0};
    playDeadAud();
    sington->douNum += 3;
    SpawnManager* sp = spm.get();
    if (sp)
      for (auto& u : sp->heroListOnline)
        if (auto* o = liveUnit(u.obj)) setUnitIns(o, 0);
    if (auto* em = effMager.get())
      if (auto* coin = em->getEffct(27)) {
        coin->setPosition(obj().localPosition);
        if (auto* gf = coin->get<GoldFly>()) gf->price = priceZhao;
      }
    if (auto* u = uim.get()) u->updateNum(2);
    if (sp) sp->removeDeathGuai(&obj());
  }
  deadStep = 2;
  obj().destroy();
}

void GuaiCtrl::playDeadAud() {
  if (!audio_m) audio_m = battle::sound();
  AudioManager* a = audio_m.get();
  if (!a) return;
  switch (_gt) {
    case GT::SlameHg: case GT::SlameHg_xiao: case GT::SlameRed: case GT::SlameRed_xiao:
      a->playEffct(11); break;
    case GT::SlameHg_big: case GT::SlameHg_sup: case GT::SlameRed_big: case GT::SlameRed_sup:
      a->playEff2(30); break;
    case GT::Bianfu: case GT::BianfuBig: case GT::BianfuTou: case GT::BianfuTu:
      a->playEffct(10); break;
    case GT::FengMo: a->playEffct(41); break;
    case GT::Danmu: case GT::DanmuTou: a->playEff2(31); break;
    case GT::FengJuRen: case GT::FengJuRen_dun: a->playEffct(24); break;
    case GT::Zuandi: case GT::BossZuandi: a->playEff2(15); break;
    case GT::Sishen: case GT::SishenGu: a->playEff2(3); break;
    case GT::HuomoGong: case GT::HuomoFire: case GT::HuomoXue: a->playEff2(7); break;
    case GT::BossFenmo: a->playEff2(18); break;
    default: break;
  }
}
