// Where the special kinds join the common frame: the behaviour by attack
// kind, the states they own, the first and second skills, the slime split
// and the bat's bomb.
#include "battle/effects/AudioManager.h"
#include "data/SingtonData.h"
#include "enemies/projectiles/enemy_shots.h"
#include "enemies/special/special_common.h"
#include "platform/log.h"

namespace {
using GT = GameData::GuaiType;
using GS = GameData::GuaiState;
}  // namespace

// Chooses by attack kind, and kind 1 acts here only for BossFenmo. These methods decide what to do
// next; updateStateSpecial carries on the states they set.
void GuaiCtrl::updateSpecialKind() {
  switch (_gongType) {
    case 1:
      if (_gt == GT::BossFenmo) updateFenmo();
      break;
    case 2: updateCaster(); break;
    case 3: updateRoller(); break;
    case 4: updateBomb(); break;
    case 5: updateNest(); break;
    case 7: updateReaper(); break;
    case 8: updateBossZuandi(); break;
    case 9: updateBurrower(); break;
    default: break;
  }
}

void GuaiCtrl::updateStateSpecial() {
  // WT_Attack is taken out first for all kinds, so neither state method below sees it. Kinds other
  // than 7 go to stateCaster, which ignores states it has no case for.
  if (_state == GS::WT_Attack) {
    if (_gt == GT::BossFenmo) fenmoAttackClip();
    return;
  }
  if (_gongType == 7) stateReaper();
  else stateCaster();
}

void GuaiCtrl::unlockTarget() {
  // Flag and reference are cleared together, since the burrower tests both before it strikes
  // again.
  ifLockTarget = false;
  lockHero.reset();
}

// The type alone decides what is fired; the caller must have chosen the moment and, where the shot
// needs one, the target in lockHero.
void GuaiCtrl::fireFirstSkill() {
  const Vector3 p = obj().localPosition;
  switch (_gt) {
    case GT::SlameHg_sup:
    case GT::SlameRed_sup:
      plat::logDebug("sssssssssssssrrrrrrrrrrrrrr");
      if (auto* au = audio_m.get()) au->playEff2(9);
      // Both super slimes split into yellow small ones.
      if (auto* sp = spm.get()) sp->addTwoSlm(GT::SlameHg_xiao, p);
      break;
    case GT::FengMo: enemyshots::fireFengmo(*this); break;
    case GT::Danmu:
      plat::logDebug("danmudan");
      enemyshots::fireDanmu(*this);
      break;
    case GT::DanmuTou: enemyshots::fireDantou(*this); break;
    case GT::RedChao:
      if (auto* sp = spm.get()) sp->zhaoSpider(p);
      break;
    case GT::SishenGu: enemyshots::fireLock(*this); break;
    case GT::HuomoGong: enemyshots::fireTegong(*this); break;
    case GT::HuomoFire: enemyshots::fireShao(*this); break;
    case GT::HuomoXue: enemyshots::fireAddHp(*this, getNoHp()); break;
    case GT::BossFenmo: enemyshots::fireBossDan(*this); break;
    default: break;
  }
}

void GuaiCtrl::fireSecondSkill() {
  if (_gt != GT::BossFenmo) return;
  plat::logDebug("boss风 落剑");
  enemyshots::fireBossJian(*this);
}

// Super slimes split once past the spawn area and once more below half life.
void GuaiCtrl::splitCheck() {
  // rengCont holds the splits left: 2, then 1, then 0. The half-life test waits for the first
  // split, even if life is already low. With bornRect.x1 at 10 the first comes at x below 8; with
  // a starting life of 100 the second comes at 49, not at 50.
  if (_gt != GT::SlameHg_sup && _gt != GT::SlameRed_sup) return;
  if (rengCont == 2) {
    if (!sington) sington = &SingtonData::getInstance();
    if (obj().localPosition.x < sington->bornRect.x1 - 2) {
      plat::logDebug("rerrrrrrrrrrrrrrrrrr");
      _state = GS::Skill_1;
      rengCont = 1;
    }
  } else if (rengCont == 1) {
    if (_life_now < _life_begin * 0.5) {
      plat::logDebug("rrrrrrrrrrr22222222222222222");
      _state = GS::Skill_1;
      rengCont = 0;
    }
  }
}

void GuaiCtrl::castTou(Vector3 pos) {
  // The new BianfuShi appears half a unit below pos. bfChong is destroyed even when there is no
  // SpawnManager to add it.
  if (auto* sp = spm.get()) sp->addBfShi(GT::BianfuShi, pos + Vector3{0, -0.5f, 0});
  if (auto* b = bfChong.get()) b->destroy();
}
