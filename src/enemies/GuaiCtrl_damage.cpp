// Life lost and gained: the one damage operation, card hits, the enemy
// healer's heal, hit effects and the knock-back presets.
#include <string>

#include "battle/effects/EffectManager.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiCtrl.h"
#include "enemies/monster_templates.h"
#include "platform/log.h"

namespace {
using GT = GameData::GuaiType;
using FT = GameData::JifeiType;
}  // namespace

// Life changes from hits, ticks and card spells come through here. A negative amount heals, and
// every path ends in the same life check, which either redraws the bar or enters killBranch.
void GuaiCtrl::handle_damage(float damage, bool isMagic_, Vector3 damPos) {
  if (damage <= 0) {
    _life_now -= damage;  // a heal, not capped: the bar may show more than full
  } else {
    bool lands = true;
    // Magic skips both armour rules.
    if (!isMagic_) {
      if (_gt == GT::FengJuRen_dun) {
        // A physical blow of 100 from the +x side costs the shielded giant 50. One at its own x or
        // further towards -x costs nothing and shows no number.
        if (damPos.x > obj().localPosition.x) damage *= 0.5f;
        else lands = false;  // the shield takes a blow from the front
      } else if (_gt == GT::FengJuRen) {
        damage *= 0.2f;
      }
    }
    if (lands) {
      _life_now -= damage;
      auto* up = gd_up.get();
      showzi(1, damage, up ? up->position() : obj().localPosition);
    }
  }
  // Exactly 0 counts as killed. The bar is not redrawn then, since handle_dead hides it.
  if (_life_now > 0) {
    refreshBar();
    return;
  }
  killBranch();
}

void GuaiCtrl::refreshBar() {
  // The ratio can exceed 1, because heals in handle_damage have no cap.
  life_per = _life_now / _life_begin;
  if (auto* h = hong.get()) placeLifeFill(*h, life_per);
}

void GuaiCtrl::showzi(int ifhong, float zi, Vector3 pos) {
  // The number shown drops its fraction, so a blow of 19.8 reads 19.
  if (auto* u = uim.get()) u->showzi(ifhong != 0, std::to_string(int(zi)), pos);
}

// The type is the effect column of the hit table, not an effect id: type 8 plays effect 29. Types
// without a case show nothing.
void GuaiCtrl::showEffect(int type) {
  if (!effMager) effMager = battle::effects();
  EffectManager* em = effMager.get();
  if (!em) return;
  Vector3 E = obj().localPosition + pos_effct;
  switch (type) {
    // Hit flashes: flat, unless the effect has a behaviour of its own.
    case 1: em->flashEffct(1, {E.x, E.y, E.z - 0.2f}); break;
    case 4: em->flashPlaced({E.x, E.y, E.z - 1.2f}, 5); break;
    case 6: em->flashPlaced({E.x, E.y, E.z - 1.2f}, 6); break;
    case 7: em->flashPlaced({E.x, E.y, E.z - 1.2f}, 7); break;
    case 8: em->flashEff2(29, {E.x, E.y, E.z - 1.2f}); break;
    case 9: em->flashEff2(32, {E.x, E.y, E.z - 1.2f}); break;
    default:
      break;
  }
}

// The mark is not recorded in lsEffs, so delEff will not remove it.
void GuaiCtrl::beAddHp() {
  if (auto* em = effMager.get())
    if (auto* mark = em->getBuff(3)) {
      if (auto* xia = gd_xia.get()) mark->setParent(xia, false);
      mark->localPosition = {0, 0, -2};
      mark->localScale = mark->localScale * effScal;
    }
  // The gain is 30 % of the present life, not of the full life. With a full life of 100, 50
  // becomes 65 and 90 stops at 100; the cap also pulls an overhealed 120 back to 100.
  _life_now += _life_now * 0.3;
  if (_life_now > _life_begin) _life_now = _life_begin;
  if (_life_now > 0) refreshBar();
}

// ---- card spells and traps ----

void GuaiCtrl::beDamByCard(eng::SceneObject* /*sender*/, const CardArgsPtr& ep) {
  // Set ahead of the guard, so even a refused card takes the kill away from the last hero.
  whoKill = GameData::HeroType::Nobody;
  if (ifDown || !ep) return;
  const CardEventArgs& e = *ep;
  // The factor grows by a tenth per card level: level 1 gives 1.0, level 4 gives 1.3.
  const float F = float(SingtonData::getInstance().sCardObj(e.id).lv - 1) * 0.1f + 1;
  const Vector3 oplus = obj().localPosition + Vector3{1, 0, 0};
  // Asked afresh before each blow, because a buff handed over just before can already have taken
  // the last life.
  auto alive = [this] { return _life_now > 0; };
  gong = e.damag;
  switch (e.id) {
    case 12:
      plat::logDebug("guai 雷暴  ", obj().name);
      gong_per = e.per;
      if (alive()) handle_damage(e.per * float(e.damag), true, oplus);
      break;
    case 13:
      gong_per = F;
      ctrlBuff(5, 5);
      if (alive()) handle_damage(F * 200, true, e.pos);
      break;
    case 14:
      // These four types are left out altogether: neither hop nor damage.
      if (_gt == GT::Bianfu || _gt == GT::BianfuBig || _gt == GT::BianfuTou || _gt == GT::BianfuTu) break;
      gong_per = F;
      // The hop presets do not record the starting position, so it is stored before one begins.
      lastPos = obj().localPosition;
      jitui_xxxt(1);
      // The one physical card blow: e.pos decides whether the shielded giant is hit from behind,
      // and FengJuRen takes a fifth.
      if (alive()) handle_damage(F * 200, false, e.pos);
      break;
    case 16:
      gong_per = F;
      if (alive()) handle_damage(F * float(e.damag), true, e.pos);
      break;
    case 18:
      gong_per = F;
      ctrlBuff(2, 3);
      if (alive()) handle_damage(F * 100, true, e.pos);
      break;
    case 19: {
      plat::logDebug("guai 中毒  ", obj().name);
      gong_per = F;
      BuffBean bf;
      bf.initIns(19, true, 10, false, true, 0.01f, 1, 10);
      // handBuffs deals the one-time damage of buff 19 itself, so this card can strike twice in
      // one call.
      handBuffs(bf);
      if (alive()) handle_damage(F * 100, true, e.pos);
      break;
    }
    case 21: {
      plat::logDebug("guai 减速  ", obj().name);
      gong_per = e.per;
      BuffBean bf;
      bf.initIns(17, true, 5, false, true, 0.4f, 0, 0);
      handBuffs(bf);
      if (alive()) handle_damage(e.per * float(e.damag), true, e.pos);
      break;
    }
    default:
      break;
  }
}

// ---- knock-back presets ----

void GuaiCtrl::setFei(GameData::JifeiType ft, float angle, float per, float mspeed, float acc, float gset, float xs) {
  // Loads the start values of a hop, with moveSpeed and speed_a as working copies of their set
  // values. A hop already under way is overwritten.
  feiType = ft;
  angl = angle;
  jitui_per = per;
  timeD = 0;
  moveSpeed_set = mspeed;
  moveSpeed = moveSpeed_set;
  speed_a_set = acc;
  speed_a = speed_a_set;
  speed_g_set = gset;
  xSpeed = xs;
  isbeFei = true;
}

namespace {
// Odd directions go to +x and even ones to -x: sideOf(1, 36) is 36, sideOf(0, 36) is -36.
float sideOf(int dir, float v) { return dir % 2 != 0 ? v : -v; }
}  // namespace

void GuaiCtrl::jitui_xt(int dir) { setFei(FT::xiaotiao, 18, 0.1f, 36, -500, -500, sideOf(dir, 36)); }
void GuaiCtrl::jitui_xt_yun(int dir) { setFei(FT::xiaotiao_yun, 18, 0.1f, 36, -500, -500, sideOf(dir, 36)); }
void GuaiCtrl::jitui_dt(int dir) { setFei(FT::datiao, 32, 0.1f, 66, -500, -500, sideOf(dir, 66)); }
void GuaiCtrl::jitui_up(int dir) { setFei(FT::up, 90, 0.1f, 66, -500, -500, sideOf(dir, 66)); }
void GuaiCtrl::jitui_xxt(int dir) { setFei(FT::xiaotiao, 80, 0.1f, 56, -800, -800, sideOf(dir, 56)); }
void GuaiCtrl::jitui_xxxt(int dir) { setFei(FT::xiaotiao, 15, 0.1f, 26, -550, -550, sideOf(dir, 26)); }
// The direction is ignored; this push goes to +x.
void GuaiCtrl::jitui_heng(int /*dir*/) { setFei(FT::hengtui, 18, 0.1f, 156, -500, -500, 156); }
void GuaiCtrl::jitui_xie(int /*dir*/) {
  // Angle and xSpeed are taken as they stand, so the caller has to set angl and xSpeed first.
  setFei(FT::xietui, angl, 0.1f, 45, -500, -500, xSpeed);
  tuiLength = 4;
}
// The 0.4 presets brake at -255 instead of -500 or more.
void GuaiCtrl::jifei_dt(int dir) { setFei(FT::datiao, 30, 0.4f, 46, -255, -500, sideOf(dir, 46)); }
void GuaiCtrl::feiSlm_dt(int dir) { setFei(FT::slmFei, 30, 0.4f, 54, -255, -500, sideOf(dir, 54)); }
void GuaiCtrl::feiSlm_dt2(int dir) { setFei(FT::slmFei, 25, 0.4f, 50, -255, -500, sideOf(dir, 50)); }
