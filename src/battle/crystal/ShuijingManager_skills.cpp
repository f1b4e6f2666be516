// The crystal's skills and the pick-one-of-three bonuses.
#include <algorithm>
#include <string>

#include "battle/effects/AudioManager.h"
#include "battle/skills/DiboCtrl.h"
#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/skills/ZhuiZong.h"
#include "battle/director/battle_access.h"
#include "battle/skills/dianBean.h"
#include "battle/skills/hDianBean.h"
#include "battle/skills/sjHuodan.h"
#include "battle/skills/soKillDan.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiCtrl.h"
#include "engine/clip.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"

namespace {
using HT = GameData::HeroType;

std::string message(int skillId) { return "ZhuShui英雄施放了技能" + std::to_string(skillId); }

}  // namespace

std::vector<HeroBase*> ShuijingManager::sanoneHeroes() {
  std::vector<HeroBase*> out;
  skillfx::forEachUnit([&](eng::SceneObject& o) {
    auto* h = o.get<HeroBase>();
    if (h && h->isOnline && h->npt == GameData::NpcTp::hero) out.push_back(h);
    return true;
  });
  return out;
}

namespace {

void play(int id) {
  if (auto* a = battle::sound()) a->playEffct(id);
}
void play2(int id) {
  if (auto* a = battle::sound()) a->playEff2(id);
}
void show(const eng::Ref<eng::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->setActive(on);
}
}  // namespace

// Ids with a non-zero tens digit are crystal skills whose last digit is the level: 143 turns on
// canDan, sets danLv to 3 and danCd to 0.8. Ids such as 101 or 205 have a zero tens digit and
// reach the switch below.
void ShuijingManager::doBySanone(int _id) {
  singlData = &SingtonData::getInstance();
  auto& sd = *singlData;
  if (_id % 100 >= 10) {
    const int lv = _id % 10;
    if (_id >= 110 && _id <= 119) {
      canHuo = true;
      huoLv = lv;
      if (lv >= 4) huoCd = 1.5f;
    } else if (_id >= 120 && _id <= 129) {
      canBo = true;
      boLv = lv;
    } else if (_id >= 130 && _id <= 139) {
      canLaser = true;
      laserLv = lv;
    } else if (_id >= 140 && _id <= 149) {
      canDan = true;
      danLv = lv;
      if (lv >= 2 && lv <= 5) danCd = 0.8f;
    } else if (_id >= 150 && _id <= 159) {
      canHdian = true;
      huodianlv = lv;
    } else if (_id >= 160 && _id <= 169) {
      canFeng = true;
      fenglv = lv;
      if (lv == 4 || lv == 5) fengCd = 7;
    }
    return;
  }
  // Calls one bonus on every hero found and tells whether there was one. A sound id plays once per
  // hero; 0 keeps the loop silent, so that 202 and 203 can play a single sound for the group, and
  // none if there are no heroes.
  auto eachHero = [&](void (HeroBase::*fn)(), int sound) {
    auto hs = sanoneHeroes();
    for (auto* h : hs) {
      (h->*fn)();
      if (sound) play(sound);
    }
    return !hs.empty();
  };
  switch (_id) {
    case 101: eachHero(&HeroBase::soGgong10, 17); break;
    case 102: eachHero(&HeroBase::soGgSped10, 17); break;
    case 103: eachHero(&HeroBase::soGBao10, 17); break;
    case 104: sd.soGDieG20 = true; play(17); break;
    case 105: eachHero(&HeroBase::soGgCd10, 17); break;
    case 201: sd.soUpFang22 = true; break;
    case 202: if (eachHero(&HeroBase::soFHp10, 0)) play(32); break;
    case 203: if (eachHero(&HeroBase::soFFang20, 0)) play(32); break;
    case 204: sd.soFKilGod102 = true; break;
    case 205:
      // The three charges are ready at once; soFDunSj makes soDunQuan renew them later.
      show(dunShuj, true);
      show(zhaoShuj, true);
      soDunNum = 3;
      sd.soFDunSj = true;
      break;
    case 206:
      show(effJiasu, true);
      sd.soFJiansu = true;
      break;
    case 301:
      addHp30();
      break;
    case 302: sd.soAddhp50 = true; break;
    case 303: sd.sohpPer105 = true; break;
    case 304: sd.soDamHp105 = true; break;
    case 305: sd.soSjKill = true; break;
    default: break;
  }
}

// ---- records ----

AttackArgsPtr ShuijingManager::getDianArgs(int ski_Id, int dam) {
  return std::make_shared<AttackEventArgs>(ski_Id, HT::ZhuShui, nullptr, 0.f, dam, obj().position(), false,
                                           message(ski_Id), nullptr);
}

AttackArgsPtr ShuijingManager::getBoArgs(int ski_Id, eng::Ref<eng::SceneObject> traget, int dam) {
  return std::make_shared<AttackEventArgs>(ski_Id, HT::ZhuShui, nullptr, 0.f, dam, obj().position(), true,
                                           message(ski_Id), traget);
}

AttackArgsPtr ShuijingManager::getZhuiArgs(int ski_Id, eng::Ref<eng::SceneObject> traget, int dam, bool ifBuff) {
  return std::make_shared<AttackEventArgs>(ski_Id, HT::ZhuShui, nullptr, 0.f, dam, obj().position(), ifBuff,
                                           message(ski_Id), traget);
}

// Applies the same tests as castAttack and also takes the first fit, not the nearest. Returning
// true moves on to the next monster, false ends the walk. With no match targetObj is left empty.
eng::SceneObject* ShuijingManager::findSkillTarget() {
  targetObj = nullptr;
  Vector3 self = obj().position();
  skillfx::forEachMonster([&](eng::SceneObject& m, GuaiCtrl& g) {
    if (g._life_now <= 0 || g.ifDown || !CommonSet::inScene(m.position()) ||
        CommonSet::GetDistance(m.position(), self) >= gongRange)
      return true;
    targetObj = m.ref();
    return false;
  });
  return targetObj.get();
}

// ---- timers ----

namespace {
// Grows the timer while the skill is on; true when the period has run out.
bool tick(bool on, float& timer, float period) {
  if (!on) return false;
  timer += skillfx::dt();
  // The timer has to pass the period, not just reach it, and the excess is dropped by the reset to
  // 0. While the skill is off the timer keeps its value.
  if (timer <= period) return false;
  timer = 0;
  return true;
}
}  // namespace

// Same steps in the same order as skillSteps, which update already runs; calling both in one step
// would advance the timers twice.
void ShuijingManager::upSkills() {
  upBo();
  upDan();
  soDunQuan();
  upDian();
  upHuodan();
  upHDian();
  upFeng();
}

// The timer restarts before the cast looks for a target, so a wave with nobody in range waits a
// full boCd again. The same holds for castDan and castHuo.
void ShuijingManager::upBo() { if (tick(canBo, boTimer, boCd)) castBo(); }
void ShuijingManager::upDan() { if (tick(canDan, danTimer, danCd)) castDan(); }
void ShuijingManager::upDian() { if (tick(canLaser, shanTimer, shanCd)) dian(); }
void ShuijingManager::upHuodan() { if (tick(canHuo, huoTimer, huoCd)) castHuo(); }
void ShuijingManager::upHDian() { if (tick(canHdian, huoDTimer, huodianCd)) huodian(); }
void ShuijingManager::upFeng() { if (tick(canFeng, fengTimer, fengCd)) feng(); }

void ShuijingManager::soDunQuan() {
  auto& sd = SingtonData::getInstance();
  if (sd.soFDunSj) {
    dunTimer += skillfx::dt();
    // Charges are set to 3, not added: one left over becomes 3, not 4. The 15 s run on whether or
    // not the shield is used up.
    if (dunTimer > 15) {
      show(dunShuj, true);
      show(zhaoShuj, true);
      soDunNum = 3;
      dunTimer = 0;
    }
  }
  if (sd.soFJiansu) {
    quanTimer += skillfx::dt();
    if (quanTimer > 2) {
      jiansuGuai();
      quanTimer = 0;
    }
  }
}

// Run every 2 s by soDunQuan, it hands the buff afresh to each living monster closer than 4.5, so
// one that walks in is reached within about 2 s.
void ShuijingManager::jiansuGuai() {
  Vector3 self = obj().position();
  skillfx::forEachMonster([&](eng::SceneObject& m, GuaiCtrl& g) {
    if (CommonSet::inScene(m.position()) && g._life_now > 0 && CommonSet::GetDistance(m.position(), self) < 4.5f) {
      BuffBean bf;
      bf.initIns(17, true, 5, false, true, 0.4f, 0, 0);
      g.handBuffs(bf);
    }
    return true;
  });
}

// ---- ground wave ----

void ShuijingManager::castBo() {
  if (!findSkillTarget()) return;
  // Level 1 or lower sends one wave, level 2 two, level 3 and up three, at 0, 0.3 and 0.6 s.
  const int waves = boLv <= 1 ? 1 : boLv == 2 ? 2 : 3;
  const bool big = boLv >= 1;
  auto one = [this, big] {
    auto* o = skillfx::effect(70, "sk_dibo", obj().position() + Vector3(0.5f, 0, 1), "liuxinghit");
    auto* w = skillfx::ensure<DiboCtrl>(o);
    if (!w) return;
    if (big) o->localScale = {1.9f, 1.9f, 1.9f};
    // A delayed wave takes whatever the crystal's last search found, possibly nothing.
    w->targetObj = targetObj;
    // The record is copied so that the skill level can be written into it before the wave gets it.
    auto rec = std::make_shared<AttackEventArgs>(*getBoArgs(3, targetObj, gong));
    rec->sjskLv = boLv;
    w->args = rec;
    play2(29);
  };
  one();
  for (int k = 1; k < waves; ++k) delay(0.3f * float(k), one);
}

// ---- homing shots ----

void ShuijingManager::castDan() {
  if (!findSkillTarget()) return;
  shotZhuid();
}

void ShuijingManager::shotZhuid() {
  // The target is fixed here for both shots, unlike the waves of castBo, which read targetObj when
  // they start.
  eng::Ref<eng::SceneObject> tar = targetObj;
  int dam = gong;
  // Integer halves round down: gong = 7 gives 10 at level 4 and 3 at level 5, while other levels
  // use the full 7.
  if (danLv == 4) dam = gong + gong / 2;
  if (danLv == 5) dam = gong / 2;  // half at level 5: a lighter last step, by design
  const bool flag = danLv >= 3;
  auto one = [this, tar, dam, flag] {
    auto* o = skillfx::effect(71, "sk_zhuizong", obj().position() + Vector3(0, 1, 0), "liuxinghit");
    auto* z = skillfx::ensure<ZhuiZong>(o);
    if (!z) return;
    z->targetObj = tar;
    z->args = getZhuiArgs(2, tar, dam, flag);
  };
  one();
  if (danLv >= 1) delay(0.3f, one);
}

// ---- chain and fire lightning ----

namespace {
// Shared by dian and huodian. Level 0 gives one cast, 1 to 3 two, 4 and up three; at 0.7 s apart
// the last starts at 1.4 s, inside the 2.5 s and 2.6 s periods.
int lightningCasts(int lv) { return lv == 0 ? 1 : lv <= 3 ? 2 : 3; }
}  // namespace

void ShuijingManager::dian() {
  castDian();
  for (int k = 1; k < lightningCasts(laserLv); ++k) delay(0.7f * float(k), [this] { castDian(); });
}

void ShuijingManager::castDian() {
  auto* o = eng::world().instantiate(dianMgr, obj().position());
  if (auto* b = skillfx::ensure<dianBean>(o)) b->doInit(26, laserLv, shotDian, getDianArgs(4, gong));
}

void ShuijingManager::huodian() {
  castHdian();
  for (int k = 1; k < lightningCasts(huodianlv); ++k) delay(0.7f * float(k), [this] { castHdian(); });
}

void ShuijingManager::castHdian() {
  auto* o = eng::world().instantiate(HdianMgr, obj().position());
  if (auto* b = skillfx::ensure<hDianBean>(o)) b->doInit(26, huodianlv, shotDian, getDianArgs(6, gong));
}

// ---- fire balls ----

void ShuijingManager::castHuo() {
  // The search only decides whether to fire; the balls fly at fixed angles and aren't aimed at the
  // monster found.
  if (!findSkillTarget()) return;
  // Angles near 360 mirror those near 0: 350 is the partner of 10, so each fan spreads to both
  // sides of 0. Level 1 or lower fires three balls, level 2 four, higher levels five.
  static const std::vector<float> kLow{10, 0, 350}, kMid{15, 5, 355, 345}, kHigh{21, 10, 0, 350, 339};
  const auto& angles = huoLv <= 1 ? kLow : huoLv == 2 ? kMid : kHigh;
  for (float a : angles) huo(a, 6);
  play2(23);
}

void ShuijingManager::huo(float angl, float spd) {
  Vector3 muzzle = shotDian ? shotDian->position() : obj().position();
  auto* o = skillfx::effect2(30, "sk_huodan", muzzle + Vector3(0, -0.6f, 0) + Vector3(0.4f, 0, 0), "huodan");
  auto* b = skillfx::ensure<sjHuodan>(o);
  if (!b) return;
  b->_dir = CommonSet::AngleToDir(angl);
  b->speed = spd;
  auto rec = std::make_shared<AttackEventArgs>(*getDianArgs(5, gong));
  rec->sjskLv = huoLv;
  b->args = rec;
}

// ---- wind ----

void ShuijingManager::feng() {
  // Three gusts start at 0, 1 and 2 s, and each strikes 0.3 s after its picture starts: at 0.3,
  // 1.3 and 2.3 s. A missing effFeng leaves out only the picture.
  for (int k = 0; k < 3; ++k) {
    delay(float(k), [this] {
      if (auto* f = effFeng.get()) {
        f->setActive(true);
        if (auto* c = f->get<eng::ClipPlayer>()) c->play("Sprite");
      }
    });
    delay(0.3f + float(k), [this] { castFeng(); });
  }
}

void ShuijingManager::castFeng() {
  // The defaults stand for level 2. Level 1 or lower shortens the reach to 4, levels 3 and 4
  // double the damage, level 5 and up raise it to 2.5 times.
  float reach = 6, factor = 1.5f;
  if (fenglv <= 1) reach = 4;
  if (fenglv == 3 || fenglv == 4) factor = 2;
  if (fenglv >= 5) factor = 2.5f;
  // The cast drops the fraction: gong = 101 at factor 1.5 gives 151.
  auto base = getDianArgs(7, int(factor * float(gong)));
  auto rec = std::make_shared<AttackEventArgs>(*base);
  rec->sjskLv = fenglv;
  AttackArgsPtr shared = rec;
  Vector3 self = obj().position();
  skillfx::forEachMonster([&](eng::SceneObject& m, GuaiCtrl& g) {
    if (g._life_now > 0 && !g.ifDown && CommonSet::inScene(m.position()) &&
        CommonSet::GetDistance(m.position(), self) < reach)
      skillfx::strikeMonster(m, &obj(), shared);
    return true;
  });
}

// ---- counter-kill ----

void ShuijingManager::castKill(eng::SceneObject* tar) {
  // beDamaged passes the shooter of the hit, which may already be marked for destruction; then no
  // shot is sent.
  if (!tar || tar->destroyRequested()) return;
  auto* o = skillfx::effect(72, "sk_kill", obj().position() + Vector3(0, 0.4f, 0), "liuxinghit");
  auto* k = skillfx::ensure<soKillDan>(o);
  if (!k) return;
  k->targetObj = tar->ref();
  k->args = getBoArgs(11, tar->ref(), gong);
}
