// The skill channel: applies the area skills, projectiles, buffs and summons
// that heroes, soldiers and little dragons raise through their skill event.
#include <algorithm>
#include <string>

#include "battle/effects/EffectManager.h"
#include "battle/director/HeroHandlMSG.h"
#include "battle/director/SpawnManager.h"
#include "battle/skills/SpawnManager_skills.h"
#include "battle/director/battle_access.h"
#include "battle/effects/cam_shake.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiCtrl.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"
#include "heroes/knight/Jianqi.h"
#include "heroes/dragons/Xiaolong.h"
#include "heroes/shots/dan_xl.h"
#include "heroes/shots/huixuandao.h"
#include "heroes/shots/longjuan.h"
#include "heroes/shots/qiZjAtk.h"
#include "platform/log.h"

namespace {
using HT = GameData::HeroType;
using RT = GameData::RangeType;

// Takes a little dragon's entry off the off-field list when its object goes.
class OfflineEntryGuard : public eng::Component {
 public:
  // Besides its own entry, this drops the entries whose object is already gone.
  void onDestroy() override {
    auto* spm = battle::spawnMgr();
    if (!spm) return;
    auto* self = owner();
    std::erase_if(spm->heroListOffline, [&](const SpawnManager::HeroStruct& h) {
      auto* o = h.obj.get();
      return !o || o == self;
    });
  }
};

void shakeCamera() {
  if (auto* c = battle::shake()) c->shake();
}

// These two read the level from the save record, which is separate from the skill_lv carried by
// the event.
int savedSkill3(HT ht) { return SingtonData::getInstance().s_dataObj(ht).skill_3_lv; }
int savedSkill2(HT ht) { return SingtonData::getInstance().s_dataObj(ht).skill_2_lv; }

// Hits every monster passing `inside`, in list order, stopping after `most` hits (0: all).
void hitArea(eng::SceneObject* sender, const AttackArgsPtr& e, int most,
             const std::function<bool(eng::SceneObject&, GuaiCtrl&)>& inside) {
  // Only monsters that pass the test count towards the limit. With most = 3 the third strike makes
  // 3 < 3 false, which ends the walk.
  int hits = 0;
  skillfx::forEachMonster([&](eng::SceneObject& m, GuaiCtrl& g) {
    if (!inside(m, g)) return true;
    skillfx::strikeMonster(m, sender, e);
    return most == 0 || ++hits < most;
  });
}

// The box may be centred away from the record's skill_pos, but the monsters struck still receive
// the record unchanged.
void rect(eng::SceneObject* sender, const AttackArgsPtr& e, Vector3 at, float a, float b, int most = 0) {
  hitArea(sender, e, most, [&](eng::SceneObject& m, GuaiCtrl&) {
    return CommonSet::ifInRange(m.position(), at, e->skill_ToRight, RT::juxing, a, b);
  });
}

void circle(eng::SceneObject* sender, const AttackArgsPtr& e, float r, int most = 0) {
  hitArea(sender, e, most, [&](eng::SceneObject& m, GuaiCtrl&) {
    return CommonSet::ifInRange(m.position(), e->skill_pos, e->skill_ToRight, RT::yuan, r, r);
  });
}

// A copy of a dispatcher template, named as the template.
eng::SceneObject* make(const char* templ, Vector3 pos) {
  // Gives null when the template cannot be instantiated, so callers test the result before use.
  auto* o = eng::world().instantiate(templ, pos);
  if (o) o->name = templ;
  return o;
}

void eachUnitRouter(const std::function<void(eng::SceneObject&, HeroHandlMSG&)>& fn) {
  skillfx::forEachUnit([&](eng::SceneObject& o) {
    if (auto* r = o.get<HeroHandlMSG>()) fn(o, *r);
    return true;
  });
}

void eachHeroBase(const std::function<void(HeroBase&)>& fn) {
  skillfx::forEachUnit([&](eng::SceneObject& o) {
    if (auto* h = o.get<HeroBase>()) fn(*h);
    return true;
  });
}
}  // namespace

namespace skilltable {

// Levels 1 to 5 keep the default 10 seconds. A level outside 1 to 7 leaves amount at 0, which the
// caller takes as no buff at all.
FangBuff dilongFang(int lv) {
  FangBuff b;
  if (lv == 1) b.amount = 0.2f;
  else if (lv >= 2 && lv <= 4) b.amount = 0.3f;
  else if (lv == 5) b.amount = 0.4f;
  else if (lv == 6 || lv == 7) b.amount = 0.4f, b.seconds = 13, b.heal = lv == 7;
  return b;
}

// Levels 1 and 2 give 0.1, 3 to 5 give 0.2, and any other value falls through to 0.3.
float zhongjianGong(int lv) { return lv == 1 || lv == 2 ? 0.1f : lv >= 3 && lv <= 5 ? 0.2f : 0.3f; }

// Below level 2 the cap is 4, from 2 to 4 it is 6, and from 5 on it is 8.
int tianlongCap(int lv) { return lv < 2 ? 4 : lv < 5 ? 6 : 8; }

// Picks the online hero with the lowest share of life left: of 0.6 and 0.3, the second. The share
// must be strictly below 1, so when no hero is hurt the first unit in the walk is returned,
// whatever its kind.
eng::SceneObject* fashiHealPick() {
  eng::SceneObject* pick = nullptr;
  eng::SceneObject* first = nullptr;
  double lowest = 1;
  skillfx::forEachUnit([&](eng::SceneObject& o) {
    if (!first) first = &o;
    auto* h = o.get<HeroBase>();
    // Skipping a starting life of 0 or less also protects the division below.
    if (!h || !h->isOnline || h->npt != GameData::NpcTp::hero || h->_life_begin <= 0) return true;
    double per = h->_life_now / h->_life_begin;
    if (per < lowest) lowest = per, pick = &o;
    return true;
  });
  return pick ? pick : first;
}

}  // namespace skilltable

// Scatters a point by up to 2 units in x and 1.5 in y. The same j drives y and z, so depth follows
// height: i = 50, j = 20 adds (-1, 0.6, 0.6).
Vector3 SpawnManager::getPosRd(Vector3 posSt) {
  int i = CommonSet::getRandInt(-100, 100);
  int j = CommonSet::getRandInt(-50, 50);
  return posSt + Vector3(float(-i) * 0.02f, float(j) * 0.03f, float(j) * 0.03f);
}

// The lambda holds its own shared pointer to the record, which keeps it alive until the delay
// ends, even if the caster has dropped it.
void SpawnManager::zhaohuan_dl(AttackArgsPtr args, Vector3 pos, float time) {
  delay(time, [args, pos] {
    auto* o = make("mini_dl", pos);
    if (!o) return;
    o->localScale = {0.8f, 0.8f, 0.8f};
    if (auto* j = skillfx::ensure<Jianqi>(o)) {
      j->speed = -10;  // always to the right
      j->args = args;
    }
  });
}

// Dispatches by hero type, then by skill_ID; pairs without a branch do nothing. Little dragons
// summoned here raise their own skills back into this same method. A null record is ignored, and a
// null sender is allowed, with skill_pos standing in for the caster's position.
void SpawnManager::receiveSkillMessage(eng::SceneObject* sender, const AttackArgsPtr& e) {
  testInt = int(heroListOnline.size());
  singData = &SingtonData::getInstance();
  if (!e) return;
  const bool right = e->skill_ToRight;
  const Vector3 P = e->skill_pos;
  const Vector3 casterPos = sender ? sender->position() : P;

  // Handled before the switch, so skill 5 works the same for any hero type.
  if (e->skill_ID == 5) {
    // Walks a copy, so a handler that changes heroListOnline cannot invalidate the loop.
    auto list = heroListOnline;
    for (auto& h : list) {
      auto* o = h.obj.get();
      // The comparison is by type, so it passes over every unit of the caster's type, not just the
      // caster.
      if (!o || o->destroyRequested() || h.heroType == e->hType) continue;
      if (auto* r = o->get<HeroHandlMSG>()) r->todoByMSG(5);
    }
    return;
  }

  const int id = e->skill_ID;
  const int lv = e->skill_lv;
  switch (e->hType) {
    case HT::Qishi:
      if (id == 1) rect(sender, e, P, 1.5f, 0.6f);
      else if (id == 2) {
        auto* o = make("jianqi", P + (right ? Vector3(0.2f, 0.4f, -0.3f) : Vector3(-0.2f, 0.4f, -0.3f)));
        if (!o) break;
        o->localScale = {right ? 2.5f : -2.5f, 2.5f, 2.5f};
        auto* j = skillfx::ensure<Jianqi>(o);
        // Negative speed goes right. The facing shows in the sign of the x scale, so the two signs
        // are opposite, and both must change together.
        j->speed = right ? -10.f : 10.f;
        j->args = e;
      } else if (id == 3) {
        // The centre moves half a unit behind the facing.
        rect(sender, e, P + Vector3(right ? -0.5f : 0.5f, 0, 0), 3.5f, 1.1f);
      } else if (id == 4) {
        shakeCamera();
        // The radius is 2 while the saved skill 3 level is below 3, and 3 from then on. At most
        // three monsters are hit.
        circle(sender, e, savedSkill3(e->hType) < 3 ? 2.f : 3.f, 3);
      } else if (id == 6) {
        eng::SceneObject* best = nullptr;
        eng::SceneObject* first = nullptr;
        skillfx::forEachMonster([&](eng::SceneObject& m, GuaiCtrl&) {
          if (!first) first = &m;
          // Looks for the leftmost monster with x below 10. If there is none, the first in the
          // list is struck instead; with no monsters nothing happens.
          if (m.position().x < 10 && (!best || m.position().x < best->position().x)) best = &m;
          return true;
        });
        if (!best) best = first;
        if (best) skillfx::strikeMonster(*best, sender, e);
      }
      break;
    case HT::Dilong:
      if (id == 1) rect(sender, e, P, 1.5f, 0.6f);
      else if (id == 2) {
        const auto b = skilltable::dilongFang(lv);
        if (b.amount == 0) break;
        eachHeroBase([&](HeroBase& h) {
          h.addFang(b.amount, b.seconds);
          if (b.heal) h.addHpDL();
        });
      } else if (id == 31) {
        // The saved level decides the number: four up to level 3, eight above. Each spot is drawn
        // now, in the loop, so only the appearance is delayed, and each one gets its own random
        // place.
        const int L = savedSkill2(HT::Dilong);
        const Vector3 base = P + Vector3(-3, 1, 0);
        static const float kFew[] = {0.3f, 0.7f, 0.9f, 1.3f};
        static const float kMany[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.1f, 1.2f, 1.3f};
        if (L <= 3)
          for (float t : kFew) zhaohuan_dl(e, getPosRd(base), t);
        else
          for (float t : kMany) zhaohuan_dl(e, getPosRd(base), t);
      } else if (id == 32) {
        rect(sender, e, P, 3, 1.5f);
      }
      break;
    case HT::Tianlong:
      if (id == 1) {
        auto* o = make("longjuan", P + (right ? Vector3(0.2f, 0.4f, -0.3f) : Vector3(-0.2f, 0.4f, -0.3f)));
        if (!o) break;
        auto* l = skillfx::ensure<longjuan>(o);
        l->speed = right ? -7.f : 7.f;
        l->args = e;
      } else if (id == 2) {
        const int most = skilltable::tianlongCap(lv);
        // Life and field are tested inside the filter, so dead or off-field monsters do not use up
        // the cap.
        hitArea(sender, e, most, [&](eng::SceneObject& m, GuaiCtrl& g) {
          return g._life_now > 0 && CommonSet::allInScene(m.position()) &&
                 CommonSet::ifInRange(m.position(), P, right, RT::yuan, 11, 11);
        });
      } else if (id == 3) {
        // Builds one dragon and lists it in heroListOffline. Its guard component takes the entry
        // out again when the object is destroyed, so the two belong together.
        auto littleDragon = [&](Vector3 at) {
          auto* o = eng::world().instantiate("xiaolong", at);
          if (!o) return;
          auto* x = skillfx::ensure<Xiaolong>(o);
          x->isOnline = true;
          x->resetIns(lv);
          // The handler holds a reference to the manager and tests it, so a dragon that outlives
          // the manager raises its skills into nothing.
          x->OnDamagedHandler.subscribe([spm = ref<SpawnManager>()](eng::SceneObject* s, const AttackArgsPtr& a) {
            if (auto* m = spm.get()) m->receiveSkillMessage(s, a);
          });
          o->add<OfflineEntryGuard>();
          HeroStruct hs;
          hs.setValue(o->ref(), HT::Xiaolong);
          heroListOffline.push_back(hs);
        };
        littleDragon(casterPos + Vector3(0, -1, 0) + Vector3(0, 0, -1));
        // From level 4 a second dragon appears, 1 unit to the right and 1.5 above the caster.
        if (lv >= 4) littleDragon(casterPos + Vector3(0, 1.5f, 0) + Vector3(1, 0, 0) + Vector3(0, 0, -1));
      } else if (id == 4) {
        rect(sender, e, P, 12.5f, 2.5f);
      }
      break;
    case HT::Xiaolong: {
      plat::logDebug(lv);
      if (id != 1) break;
      auto bolt = [&](Vector3 scale, Vector2 dir) {
        auto* o = make("dan_xl", P);
        if (!o) return;
        o->localScale = scale;
        auto* d = skillfx::ensure<dan_xl>(o);
        d->_dir = dir;
        d->args = e;
      };
      bolt(right ? Vector3(0.8f, 0.8f, 0.8f) : Vector3(-0.8f, 0.8f, 0.8f), right ? Vector2(1, 0) : Vector2(-1, 0));
      // From level 7 two more bolts leave 15 degrees either side of the heading: 15 and 345 facing
      // right, 165 and 195 facing left. All three share one record.
      if (lv >= 7) {
        bolt({0.8f, 0.8f, 0.8f}, CommonSet::AngleToDir(right ? 15.f : 165.f));
        bolt({0.8f, 0.8f, 0.8f}, CommonSet::AngleToDir(right ? 345.f : 195.f));
      }
      break;
    }
    case HT::Tiejuren:
      if (id == 1) rect(sender, e, P, 2, 1.1f, 3);
      else if (id == 4) {
        auto* o = make("huixuan", P + (right ? Vector3(0.5f, 0.6f, -0.3f) : Vector3(-0.5f, 0.6f, -0.3f)));
        if (!o) break;
        // Seen at the same scale as the other projectiles, turned to its facing.
        o->localScale = {right ? 1.f : -1.f, 1, 1};
        auto* h = skillfx::ensure<huixuandao>(o);
        h->speed = right ? -13.f : 13.f;
        h->args = e;
        // Taken from the spawned object, so it includes the offset from skill_pos.
        h->startPos = o->position();
      }
      break;
    case HT::Yuangu:
      if (id == 2) rect(sender, e, P, 2.1f, 0.6f);
      else if (id == 4) {
        shakeCamera();
        circle(sender, e, 2, 3);
      }
      break;
    case HT::Fashi:
      if (id != 4) break;
      // From level 4 every unit with a router gets the heal; below that, just the one
      // fashiHealPick() chooses.
      if (lv >= 4) {
        eachUnitRouter([&](eng::SceneObject&, HeroHandlMSG& r) { r.todoByType(1, lv); });
      } else if (auto* o = skilltable::fashiHealPick()) {
        if (auto* r = o->get<HeroHandlMSG>()) r->todoByType(1, lv);
      }
      break;
    case HT::Zhongjian:
      if (id == 1) rect(sender, e, P, 1.5f, 0.6f);
      else if (id == 2) {
        const float amount = skilltable::zhongjianGong(lv);
        eachHeroBase([&](HeroBase& h) { h.addGong(amount, 5); });
      } else if (id == 3) {
        plat::logDebug("spm     >>>>> msk skill 重斩");
        shakeCamera();
        // The six projectiles are an extra from level 4; the box hit after this block lands at
        // every level.
        if (lv >= 4) {
          static const float kAngles[] = {30, 330, 90, 270, 150, 210};
          Vector3 at = casterPos + Vector3(right ? 1.f : -1.f, 0, 0);
          for (int k = 0; k < 6; ++k) {
            auto* o = skillfx::effect2(12, "sk_qiZjAtk", at);
            auto* q = skillfx::ensure<qiZjAtk>(o);
            if (!q) continue;
            q->_dir = CommonSet::AngleToDir(kAngles[k]);
            // Flips the last three entries of kAngles vertically: 270, 150 and 210 degrees.
            if (k >= 3) o->localScale.y = -o->localScale.y;
            q->args = e;
          }
        }
        rect(sender, e, P, 2.1f, 0.6f);
      } else if (id == 4) {
        eachUnitRouter([&](eng::SceneObject& o, HeroHandlMSG& r) {
          r.todoByType(4, 1);
          plat::logDebug(o.name, "     >>>>> msk skill 圣盾");
        });
      }
      break;
    // All six soldier types share one box hit and answer to skill 1 only.
    case HT::Bing_jian: case HT::Bing_juren: case HT::Bing_gong:
    case HT::Bing_qiang: case HT::Bing_yeman: case HT::Bing_mofa:
      if (id == 1) rect(sender, e, P, 2, 1.1f);
      break;
    default:
      break;
  }
}
