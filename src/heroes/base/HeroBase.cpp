// Hero base: set-up from the hero stats, facing and depth, monster hits,
// applying amounts, heals and death.
#include "heroes/base/HeroBase.h"

#include "engine/sprite.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/AudioManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/clip.h"
#include "engine/world.h"

namespace {
using HT = GameData::HeroType;
using GT = GameData::GuaiType;

// Relies on the enum order: the soldier kinds must stay in one unbroken run from Bing_jian to
// Bing_mofa.
bool isSoldierKind(HT k) { return int(k) >= int(HT::Bing_jian) && int(k) <= int(HT::Bing_mofa); }

void playSound(int id) {
  if (auto* a = battle::sound()) a->playEffct(id);
}
}  // namespace

// findParts goes first because the ring and the swap object used below are among the parts;
// initByType goes last and fills in the stats.
void HeroBase::startAs(HT kind, const std::string& idle) {
  findParts();
  herData = &SingtonData::getInstance().dataObj(kind);
  anim = obj().get<eng::ClipPlayer>();
  if (eng::ClipPlayer* a = anim.get()) {
    a->speed = 1;
    a->play(idle, true);
  }
  _state = GameData::QishiState::Idle;
  Selected = false;
  setShown(taoquan, false);
  herScale = obj().localScale;
  if (changeHero) changScale = changeHero->localScale;
  herPos = obj().position();
  initByType(kind);
}

void HeroBase::initByType(HT kind) {
  single = &SingtonData::getInstance();
  reborn_Timer = 0;
  spm = battle::spawnMgr();
  effMgr = battle::effects();
  audio_m = battle::sound();
  ui_m = battle::ui();
  // Only heroes load life and stats from the tables. A soldier must have _life_begin set before
  // this call, because the shared code below fills _life_now from it.
  if (!isSoldierKind(kind)) {
    npt = GameData::NpcTp::hero;
    const auto& hm = single->dataObj(kind).heroMsg;
    _life_begin = hm.hp;
    gong = hm.gong;
    wfang = hm.wuFang;
    mfang = hm.moFang;
    SavedHeroMsg& sv = single->s_dataObj(kind);
    skLv1 = sv.skill_1_lv;
    skLv2 = sv.skill_2_lv;
    skLv3 = sv.skill_3_lv;
    // The unlock flags are worked out again from the saved level and written back to the save:
    // level 12 gives canBd1 but not canBd2, level 30 gives both.
    sv.canBd1 = sv.hero_lv > 9;
    sv.canBd2 = sv.hero_lv >= 30;
    canBd1 = sv.canBd1;
    canBd2 = sv.canBd2;
    bd_sk1_CD = CommonSet::strToFlo(single->getSkillData(kind, skLv1, 0, GameData::sk_zd_cd));
    bd_sk2_CD = CommonSet::strToFlo(single->getSkillData(kind, skLv2, 1, GameData::sk_zd_cd));
    mainSkillCd = CommonSet::strToFlo(single->getSkillData(kind, skLv3, 2, GameData::sk_zd_cd));
    reborn_CD = 35;
    if (changeHero) changScale = changeHero->localScale;
    // Replaces the cooldown just read from the table, so this has to stay after that read.
    if (kind == HT::Qishi) mainSkillCd = 25;
    if (EffectManager* em = battle::effects()) {
      if (eng::SceneObject* z = em->getEffct(30)) {
        z->setPosition({-1000, 0, 0});
        zhizhen = z;
      }
    }
  } else {
    npt = GameData::NpcTp::bing;
  }
  _life_now = _life_begin;
  life_per = _life_begin > 0 ? 1 : 0;  // a zero life from the tables must not divide
  if (xuetiao) xueCaoPer = xuetiao->localScale;
  herScale = obj().localScale;
  baoji = 8;
  lsEffs.clear();
  lsBuff.clear();
}

void HeroBase::updateDir() {
  soneHpPer105();
  Vector3 p = obj().position();
  // Depth follows height on the field: y = 2 gives z = 0.1, y = 4 gives z = 0.4.
  p.z = 0.15f * p.y - 0.2f;
  herPos = p;
  obj().setPosition(p);
  heroDir2D = {heroDir.x, heroDir.y};
  // With no horizontal direction the unit keeps its last facing; the depth above is updated all
  // the same.
  if (heroDir.x == 0) return;
  const bool right = heroDir.x > 0;
  isToRight = right;
  // Builds the sign from the magnitude instead of flipping it, so repeated calls are stable: -1.5
  // facing right becomes 1.5 and stays there.
  auto signed_ = [right](float v) { return right ? std::fabs(v) : -std::fabs(v); };
  herScale.x = signed_(herScale.x);
  changScale.x = signed_(changScale.x);
  obj().localScale = herScale;
  if (changeHero) changeHero->localScale = changScale;
  if (xuetiao && hong) {
    xueCaoPer.x = signed_(xueCaoPer.x);
    xuetiao->localScale = xueCaoPer;
  }
}

void HeroBase::soneHpPer105() {
  // While the unit is cursed the timer stands still rather than resetting, so the wait resumes
  // where it stopped.
  if (!single || !single->sohpPer105 || ifZuzhou) return;
  soTimer += eng::world().deltaTime();
  if (soTimer <= 10) return;
  playSound(32);
  effectOnAnchor(8, {0, 0, -2});
  soTimer = 0;
  // Does nothing at full life, though the sound and effect have already played.
  healShare(0.05);
}

void HeroBase::beDamaged(eng::SceneObject* sender, const EnemyArgsPtr& e) {
  if (isGod || !sender || !e || dead) return;
  switch (e->gt) {
    case GT::HuoqiuHei:
      return;
    case GT::RedChao:
    case GT::Sishen:
      // Twice the maximum, before wfang is taken off: with a maximum of 500 and wfang 40 the loss
      // is 960.
      if (e->skill_ID == 1 && _life_now > 0) handle_damage(2 * int(_life_begin));
      return;
    case GT::SishenGu:
      if (e->skill_ID == 1) {
        // This hit costs no life; it puts on buff 6, which takes control from the unit and cancels
        // its main skill.
        BuffBean b;
        b.initOther(6, true, 3);
        handBuffs(b);
      }
      return;
    default:
      if (e->skill_ID == 1 && _life_now > 0) handle_damage(e->skill_damage);
  }
}

void HeroBase::healShare(double share) {
  if (_life_now >= _life_begin) return;
  // With a maximum of 1000, 900 life and a share of 0.2, the sum 1100 is capped at 1000. The zero
  // damage that follows only brings life_per and the bar up to date.
  _life_now = std::min(_life_begin, _life_now + share * _life_begin);
  handle_damage(0);
}

// The one place where a life change takes effect: positive values hurt, negative values heal, and
// 0 re-evaluates life that a caller has already changed. It then refreshes the bar, or goes on to
// revival or death when no life is left.
void HeroBase::handle_damage(int damage) {
  single = &SingtonData::getInstance();
  const bool soldier = obj().tag == GameData::heroTagBing;
  if (single->soDamHp105 && !soldier && CommonSet::byPersent(15)) {
    effectOnAnchor(8, {0, 0, -2});
    if (_life_now < _life_begin) {
      _life_now = std::min(_life_begin, _life_now + 0.05 * _life_begin);
      handle_damage(0);
    }
  }
  if (damage > 0) {
    if (auto* sr = obj().get<eng::SpriteRenderer>()) sr->flashUntil = eng::world().time().time + 0.1;  // hit flash
    // Defence is subtracted but a hit costs at least 1: damage 100 against wfang 30 takes 70,
    // damage 20 takes 1.
    _life_now -= wfang < damage ? damage - wfang : 1;
  } else if (damage < 0) {
    // The damage is negative here, so subtracting it adds life: -50 heals 50.
    _life_now = std::min(_life_begin, _life_now - damage);
  }
  // The last stand is for the living: a blow that kills neither spends it nor
  // puts its buffs on a dead hero.
  if (ifBuffOn && _life_now > 0 && _life_now < 0.2 * _life_begin) {
    // Both tables are indexed by skLv2 - 1, so level 5 reads 25 and 0.03. The range check below
    // keeps other levels, such as 0, from reading outside them.
    static const float kTime[] = {10, 15, 20, 20, 25, 30, 30};
    static const float kShare[] = {0.02f, 0.02f, 0.02f, 0.03f, 0.03f, 0.03f, 0.03f};
    ifBuffOn = false;
    if (skLv2 >= 1 && skLv2 <= 7) {
      BuffBean hot;
      hot.initIns(2, true, kTime[skLv2 - 1], true, true, kShare[skLv2 - 1], 1, 0);
      handBuffs(hot);
      if (skLv2 == 7) {
        BuffBean god;
        god.initOther(1, true, 3);
        handBuffs(god);
      }
    }
  }
  if (_life_now > 0) {
    life_per = _life_begin > 0 ? _life_now / _life_begin : 0;
    if (hong) hong->localScale = {float(life_per), 1, 1};
    if (single->soUpFang22 && _life_now < 0.2 * _life_begin && !soldier) {
      // The flag lives in the data object all heroes share, so the first hero to fall below a
      // fifth of its life uses the bonus up for the others too.
      single->soUpFang22 = false;
      soFFang20();
    }
    return;
  }
  if (single->soAddhp50 && !soldier) {
    // Cleared before the nested call, so that call cannot come back here. With a maximum of 1000
    // the hero returns at 500 and the nested call leaves through the living branch.
    single->soAddhp50 = false;
    effectOnAnchor(8, {0, 0, -2});
    _life_now = 0.5 * _life_begin;
    handle_damage(0);
    return;
  }
  handle_dead();
}

void HeroBase::handle_dead() {
  if (dead) return;  // one death per battle: no second energy or removal
  isOnline = false;
  dead = true;
  // Arms deathSteps, which does the rest over the following frames.
  deadStep = 1;
  if (hong) hong->localScale = {0, 0, 0};
  // Soldiers stop here: no bonus for other heroes, no death sound, no gain in douNum.
  if (obj().tag == GameData::heroTagBing) return;
  SingtonData& sd = SingtonData::getInstance();
  if (sd.soGDieG20) {
    if (SpawnManager* sm = battle::spawnMgr()) {
      auto list = sm->heroListOnline;  // soGTem20 does not touch the list, but keep the walk safe
      for (auto& h : list) {
        eng::SceneObject* o = h.obj.get();
        HeroBase* hb = o ? o->get<HeroBase>() : nullptr;
        if (hb && hb != this && hb->isOnline && hb->npt == GameData::NpcTp::hero) hb->soGTem20();
      }
    }
  }
  playDeadEff(ht);
  sd.douNum += 20;
}

void HeroBase::playDeadEff(HT kind) {
  switch (kind) {
    case HT::Qishi:
    case HT::Dilong:
    case HT::Tianlong: playSound(4); break;
    case HT::Tiejuren: playSound(23); break;
    case HT::Yuangu: playSound(65); break;
    case HT::Fashi: playSound(33); break;
    case HT::Zhongjian: playSound(64); break;
    default: break;
  }
}

// A small state machine: step 1 removes the unit from the director's list and starts the clip,
// step 2 waits for the clip to end, and step 5 matches no branch, so the delayed exit is scheduled
// once.
void HeroBase::deathSteps(float clipSpeed) {
  auto* anim = obj().get<eng::ClipPlayer>();
  if (deadStep == 1) {
    if (SpawnManager* sm = battle::spawnMgr()) sm->reMoveHeroLs(obj().instanceId());
    if (anim) {
      anim->speed = clipSpeed;
      anim->play("死亡");
    }
    reborn_Timer = 0;
    deadStep = 2;
  } else if (deadStep == 2) {
    // Without a clip player there is nothing to wait for, and the exit is scheduled on the next
    // call.
    if (anim && anim->isPlaying()) return;
    delayNamed("delayOut", 2, [this] { delayOut(); });
    deadStep = 5;
    if (UIManager* ui = battle::ui()) {
      const int slot = ui->getWhichPos(ht);
      ui->logoHei(slot);
      ui->showKulou(slot, true);
    }
  }
}

void HeroBase::delayOut() {
  obj().setPosition({-1000, 0, 0});
  _state = GameData::QishiState::Idle;
}

void HeroBase::offAddHp() {
  offAddTimer += eng::world().deltaTime();
  if (offAddTimer <= 1) return;
  // Time beyond the second is dropped, not carried over, so the interval is slightly longer than
  // one second.
  offAddTimer = 0;
  _life_now = std::min(_life_begin, _life_now + 15);
  handle_damage(0);
}

void HeroBase::todoByType(int type, int lv) {
  switch (type) {
    case 1: {
      effectOnAnchor(8, {0, 0, -2});
      // The effect is shown even to a cursed unit; only the heal is withheld.
      if (ifZuzhou) return;
      // Levels 1 and 2 heal 0.2, 3 and 4 heal 0.25, 5 heals 0.3, and 6 upwards 0.35.
      healShare(lv >= 6 ? 0.35 : lv == 5 ? 0.3 : lv >= 3 ? 0.25 : 0.2);
      return;
    }
    case 2:
      effectOnAnchor(8, {0, 0, -2});
      // Level 4 heals 0.1 + 0.03 = 0.13 of the maximum.
      if (!ifZuzhou) healShare(0.1 + 0.01 * (lv - 1));
      return;
    case 3:
      effectOnAnchor(7, {0, 0, -2});
      return;
    case 4: {
      if (obj().tag == GameData::heroTagBing) return;
      eng::SceneObject* eff = effectOnAnchor(60, {0, 0, -2});
      const int lv3 = SingtonData::getInstance().s_dataObj(HT::Zhongjian).skill_3_lv;
      // The length comes from the saved third skill of Zhongjian, not from lv: level 4 gives 3
      // seconds. Passing the effect lets godFor remove it when the time is up.
      godFor(GodSrc::shield, lv3 * 0.5f + 1, eff ? eff->ref() : eng::ObjRef());
      return;
    }
    default:
      return;
  }
}

// Returns null when there is no effect manager or no such effect, so callers must check before
// using the result. Without an anchor the effect hangs on the unit itself.
eng::SceneObject* HeroBase::effectOnAnchor(int effId, Vector3 local) {
  EffectManager* em = battle::effects();
  eng::SceneObject* eff = em ? em->getEffct(effId) : nullptr;
  if (!eff) return nullptr;
  // Parent first, then position: localPosition is meant relative to the new parent.
  eff->setParent(guadian ? guadian.get() : &obj(), false);
  eff->localPosition = local;
  return eff;
}
