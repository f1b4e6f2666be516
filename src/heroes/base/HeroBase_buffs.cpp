// Hero buffs 1-8 with their marks, invulnerability by source, and the
// bonuses of the pick-one-of-three offer that act on heroes.
#include <algorithm>

#include "battle/effects/EffectManager.h"
#include "battle/director/battle_access.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"

namespace {
bool isSoldier(const HeroBase& h) { return h.npt == GameData::NpcTp::bing; }
}  // namespace

void HeroBase::setGod(GodSrc src, bool on) {
  godOn_[int(src)] = on;
  // Recomputed from all sources, so ending one leaves the others in force: with buff and shield
  // both on, clearing buff keeps isGod true.
  isGod = std::any_of(std::begin(godOn_), std::end(godOn_), [](bool b) { return b; });
}

void HeroBase::godFor(GodSrc src, float seconds, eng::Ref<eng::SceneObject> eff) {
  const double until = eng::world().time().time + seconds;
  // A later grant from the same source extends it; an earlier one never cuts it short.
  godUntil_[int(src)] = std::max(godUntil_[int(src)], until);
  setGod(src, true);
  // Each grant schedules its own check. A 2 s grant at time 10 and a 3 s grant at time 11 set the
  // expiry to 14; the check at 12 leaves the flag alone, the one at 14 clears it. The small margin
  // absorbs rounding. Each check still destroys the effect of its own grant.
  delay(seconds, [this, src, eff] {
    if (eng::world().time().time + 1e-6 >= godUntil_[int(src)]) setGod(src, false);
    if (eng::SceneObject* o = eff.get()) o->destroy();
  });
}

// Works on its own copy of the buff, because mark writes the id of the new mark into it. The copy
// therefore has to be stored last, after the mark is made.
void HeroBase::handBuffs(BuffBean bf) {
  auto mark = [&](int markId, float height, bool linked) {
    EffectManager* em = battle::effects();
    eng::SceneObject* m = em ? em->getBuff(markId) : nullptr;
    if (!m) return;
    m->setParent(guadian ? guadian.get() : &obj(), false);
    m->localPosition = {0, height, -2};
    lsEffs.push_back(m->ref());
    // A linked mark can be found again by delEff when the buff ends; an unlinked one leaves EffID
    // as it came.
    if (linked) bf.EffID = m->instanceId();
  };
  auto removeSame = [&](bool destroyMarks) {
    // Marks go before the entries, since the entries hold the ids needed to find them.
    for (auto& b : lsBuff)
      if (b.id == bf.id && destroyMarks) delEff(b.EffID);
    std::erase_if(lsBuff, [&](const BuffBean& b) { return b.id == bf.id; });
  };
  auto running = [&]() -> BuffBean* {
    for (auto& b : lsBuff)
      if (b.id == bf.id) return &b;
    return nullptr;
  };
  switch (bf.id) {
    case 1:
      removeSame(true);
      mark(15, 0, false);
      setGod(GodSrc::buff, true);
      break;
    case 2:
      removeSame(false);
      mark(3, 0, false);
      break;
    case 3:
    case 4: {
      mark(bf.id == 3 ? 1 : 2, 0, false);
      if (BuffBean* old = running()) {  // a refresh restarts the timer; the value rises once
        old->goTime = bf.goTime;
        old->timer = 0;
        // Leaves before the push, so buffs 3 and 4 have at most one entry each and the single
        // stored amount belongs to it.
        return;
      }
      if (bf.id == 3) {
        // The rounded amount is stored so the end can subtract the same number: ins 0.2 on wfang
        // 57 adds 11.
        addedWfang_ = int(double(bf.ins) * wfang);
        addedMfang_ = int(double(bf.ins) * mfang);
        wfang += addedWfang_;
        mfang += addedMfang_;
      } else {
        addedGong_ = int(double(bf.ins) * gong);
        gong += addedGong_;
      }
      break;
    }
    case 5:
      removeSame(true);
      mark(18, 1.8f, true);
      break;
    case 6:
      removeSame(true);
      isbeCtrl = true;
      isMainSking = false;
      setGod(GodSrc::mainSkill, false);  // the cancelled main skill no longer shields
      // Dropping the target and returning to Idle keeps the unit from resuming the cancelled
      // action when control comes back.
      lockHero.reset();
      ifLockTarget = false;
      _state = GameData::QishiState::Idle;
      mark(8, 0.4f, true);
      break;
    case 7:
      removeSame(true);
      mark(13, 1.2f, true);
      break;
    case 8:
      removeSame(true);
      ifZuzhou = true;
      mark(14, 0.6f, true);
      break;
    default:
      // An unknown id is ignored and never stored.
      return;
  }
  lsBuff.push_back(bf);
}

void HeroBase::updateBuffs() {
  std::erase_if(lsEffs, [](const eng::ObjRef& r) { return !r; });
  // Game time: a paused battle (time scale 0) holds these buffs; the attack
  // and defence buffs count updates instead, 0.02 each, and run on in a pause.
  const float dt = eng::world().deltaTime();
  std::vector<int> heals, burns;
  // The index advances only when nothing was erased, because erasing moves the next buff into the
  // current slot.
  for (size_t i = 0; i < lsBuff.size();) {
    BuffBean& b = lsBuff[i];
    b.timer += b.id == 3 || b.id == 4 ? 0.02f : dt;
    bool ended = b.timer > b.goTime;
    switch (b.id) {
      case 1:
        if (ended) setGod(GodSrc::buff, false);
        break;
      case 2:
      case 7:
        b.pertimer += dt;
        if (b.pertimer > b.perTm) {
          // A tick is a share of the maximum life, not of the current life, cut to a whole number:
          // 1030 at 0.02 gives 20. It is collected here and applied after the loop.
          b.pertimer = 0;
          (b.id == 2 ? heals : burns).push_back(int(_life_begin * b.ins));
        }
        if (ended && b.id == 7) delEff(b.EffID);
        break;
      case 3:
        if (ended) {
          wfang -= addedWfang_;
          mfang -= addedMfang_;
          addedWfang_ = addedMfang_ = 0;
        }
        break;
      case 4:
        if (ended) {
          gong -= addedGong_;
          addedGong_ = 0;
        }
        break;
      case 5:
        if (ended) delEff(b.EffID);
        break;
      case 6:
        if (ended) {
          isbeCtrl = false;
          delEff(b.EffID);
        }
        break;
      case 8:
        if (ended) {
          ifZuzhou = false;
          delEff(b.EffID);
        }
        break;
      default:
        break;
    }
    if (ended)
      lsBuff.erase(lsBuff.begin() + long(i));
    else
      ++i;
  }
  // Ticks apply after the walk: they may put new buffs on.
  for (int h : heals) handle_damage(-h);
  for (int d : burns) {
    // Taken straight from life, so wfang does not reduce it as it would a hit; the zero damage
    // then refreshes the bar or leads to death.
    _life_now -= d;
    handle_damage(0);
  }
}

void HeroBase::delEff(int id) {
  // Id 0 stands for a buff without a linked mark.
  if (id == 0) return;
  std::erase_if(lsEffs, [id](const eng::ObjRef& r) {
    eng::SceneObject* o = r.get();
    // Also sweeps out handles whose object is already gone.
    if (!o) return true;
    if (o->instanceId() != id) return false;
    o->destroy();
    return true;
  });
}

// Goes through buff 3, so a second call while one runs restarts the time and does not stack the
// defence.
void HeroBase::addFang(float ins, float gt) {
  if (isSoldier(*this)) return;
  BuffBean b;
  b.initIns(3, true, gt, true, true, ins, 0, 0);
  handBuffs(b);
}

// The same path with buff 4, raising gong; soldiers are left out of both.
void HeroBase::addGong(float ins, float gt) {
  if (isSoldier(*this)) return;
  BuffBean b;
  b.initIns(4, true, gt, true, true, ins, 0, 0);
  handBuffs(b);
}

void HeroBase::addHot(float, float) {
  BuffBean b;
  b.initIns(2, true, 10, true, true, 0.02f, 1, 0);
  handBuffs(b);
}

void HeroBase::addGod() {
  if (isSoldier(*this)) return;
  BuffBean b;
  b.initOther(1, true, 3);
  handBuffs(b);
}

void HeroBase::addHpDL() {
  if (!CommonSet::byPersent(30)) return;
  effectOnAnchor(8, {0, 0, -2});
  // Heals a tenth of the maximum; at full life only the effect is seen.
  healShare(0.1);
}

void HeroBase::soGgong10() {
  effectOnAnchor(7, {0, 0, -2});
  // Cut to a whole number: 55 becomes 60. Repeated calls compound, since each starts from the
  // raised value.
  gong = int(gong * 1.1);
}

void HeroBase::soGgSped10() {
  effectOnAnchor(7, {0, 0, -2});
  attackCd -= 0.2f;
}

void HeroBase::soGBao10() {
  effectOnAnchor(7, {0, 0, -2});
  baoji += 10;
}

void HeroBase::soGgCd10() {
  effectOnAnchor(7, {0, 0, -2});
  // Takes off the whole part of a fifth: a cooldown of 12 loses 2 and becomes 10, while one below
  // 5 does not change.
  bd_sk1_CD -= float(int(bd_sk1_CD / 5));
  bd_sk2_CD -= float(int(bd_sk2_CD / 5));
}

void HeroBase::soFHp10() {
  effectOnAnchor(8, {0, 0, -2});
  _life_begin *= 1.1;
  _life_now += 0.1 * _life_begin;
  handle_damage(0);
}

void HeroBase::soFFang20() {
  effectOnAnchor(6, {0, 0.5f, -2});
  // Adds a fifth, rounded down: 57 gains 11.
  wfang += int(wfang * 0.2);
  mfang += int(mfang * 0.2);
  // Clears the shared flag here as well, so a direct call also uses up the low-life trigger in
  // handle_damage.
  SingtonData::getInstance().soUpFang22 = false;
}

void HeroBase::soGTem20() {
  effectOnAnchor(7, {0, 0, -2});
  // The difference is kept as a whole number: gong 57 rises to 68, so 11 is added. Overlapping
  // grants each hold their own amount.
  const int added = int(gong * 1.2) - gong;
  gong += added;
  // Takes back exactly what it gave: no lasting loss once the bonus ends.
  delay(10, [this, added] { gong -= added; });
}

void HeroBase::soFKillGod() {
  if (isSoldier(*this)) return;
  // The test is inverted: a pass leaves without effect, and only a failed one grants the two
  // seconds.
  if (CommonSet::byPersent(75)) return;
  eng::SceneObject* eff = effectOnAnchor(60, {0, 0, -2});
  // Uses its own source, so its end does not cut short a shield or a god buff still running.
  godFor(GodSrc::kill, 2, eff ? eff->ref() : eng::ObjRef());
}
