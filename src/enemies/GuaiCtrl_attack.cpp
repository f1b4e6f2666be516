// What a monster attacks: target searches by attack kind, the engagement
// count kept through each unit's router, the hit record and melee delivery.
#include "battle/director/HeroHandlMSG.h"
#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/director/battle_names.h"
#include "data/CommonSet.h"
#include "enemies/GuaiCtrl.h"
#include "heroes/base/HeroBase.h"
#include "platform/log.h"

namespace {
using GT = GameData::GuaiType;
using NT = GameData::NpcTp;

// One row of the rectangle searches: the reference point lies dx ahead (+x)
// of the monster and the box reaches len towards -x, half-height wid.
struct RectSearch {
  float dx, len, wid;
  bool skipDead;
  int countBelow;  // the unit's attacker count must be below this; 0: any
};
}  // namespace

// ---- units of the field list ----

eng::SceneObject* GuaiCtrl::liveUnit(const eng::Ref<eng::SceneObject>& r) {
  // An object whose destroy was requested may still answer through its ref, so it counts as gone
  // here and the searches pass over it.
  eng::SceneObject* o = r.get();
  return o && !o->destroyRequested() ? o : nullptr;
}

// A unit without a HeroBase counts as living, so the searches that skip the dead still accept it.
bool GuaiCtrl::unitDead(eng::SceneObject* unit) {
  auto* hb = unit->get<HeroBase>();
  return hb && hb->dead;
}

// The router's answer wins over the HeroBase flag, and a unit with neither counts as online.
bool GuaiCtrl::unitOnline(eng::SceneObject* unit) {
  if (auto* r = unit->get<HeroHandlMSG>()) return r->onField();
  auto* hb = unit->get<HeroBase>();
  return !hb || hb->isOnline;
}

bool GuaiCtrl::unitMainSking(eng::SceneObject* unit) {
  auto* hb = unit->get<HeroBase>();
  return hb && hb->isMainSking;
}

// The little dragon is neither hero nor soldier: it answers `tower`.
GameData::NpcTp GuaiCtrl::unitNpt(eng::SceneObject* unit) {
  auto* hb = unit->get<HeroBase>();
  return hb ? hb->npt : NT::tower;
}

// Slot 2 of the router holds the engagement count. Without a router the write is dropped and
// getUnitIns reads 0, so such a unit passes each count limit in getTarget.
void GuaiCtrl::setUnitIns(eng::SceneObject* unit, int n) {
  if (auto* r = unit->get<HeroHandlMSG>()) r->setHeroIns(2, n);
}

int GuaiCtrl::getUnitIns(eng::SceneObject* unit) {
  auto* r = unit->get<HeroHandlMSG>();
  return r ? r->getHeroIns(2) : 0;
}

// A unit without a router takes no hit, and the caller is not told.
void GuaiCtrl::hitUnit(eng::SceneObject* unit, eng::SceneObject* sender, const EnemyArgsPtr& e) {
  if (auto* r = unit->get<HeroHandlMSG>()) r->BeDam(sender, e);
}

// The lookup is repeated on each call until it yields a crystal, so callers must still expect
// null.
ShuijingManager* GuaiCtrl::crystalNow() {
  if (!shuij) shuij = battle::crystal();
  return shuij.get();
}

// ---- target choice ----

eng::SceneObject* GuaiCtrl::getTarget() {
  // These types get no target here, whatever their attack kind.
  if (_gt == GT::Bianfu || _gt == GT::BianfuTou || _gt == GT::HuoqiuJu || _gt == GT::RedChao) return nullptr;
  SpawnManager* sp = spm.get();
  if (!sp) return nullptr;
  const Vector3 pos = obj().localPosition;
  ShuijingManager* cr = crystalNow();
  auto& units = sp->heroListOnline;

  switch (_gongType) {
    case 1:
    case 3:
    case 9: {
      if (!CommonSet::inScene(pos)) return nullptr;
      // Attack kinds 1, 3 and 9 share one search and differ in this row. A monster at x 5 with
      // searchRange 3 looks from x 7 back to x 4.
      RectSearch rs{2.0f, searchRange, 0.8f, true, 1};
      if (_gongType == 1 && _gt == GT::FengJuRen_dun) rs = {0, searchRange, 0.8f, true, 1};
      else if (_gongType == 1 && _gt == GT::BossFenmo) rs = {searchRange, 2 * searchRange, 1.5f, true, 2};
      else if (_gongType == 3) rs = {1.5f, searchRange, 0.8f, false, 0};
      else if (_gongType == 9) {
        // The crystal is tried before the units and wins even over a nearer one. It is returned at
        // once, without an engagement count.
        if (cr && CommonSet::ifInRange(cr->obj().position(), pos + Vector3{2.0f, 0, 0}, false,
                                       GameData::RangeType::juxing, 3.0f, 0.4f))
          return &cr->obj();
        rs = {2.0f, 4.0f, 0.8f, true, 0};
      }
      const Vector3 ref = pos + Vector3{rs.dx, 0, 0};
      eng::SceneObject* best = nullptr;
      float bestD = 0;
      for (auto& h : units) {
        eng::SceneObject* u = liveUnit(h.obj);
        if (!u) continue;
        // The box first: it rules out most units without a component lookup.
        const Vector3 up = u->position();
        if (!CommonSet::ifInRange(up, ref, false, GameData::RangeType::juxing, rs.len, rs.wid)) continue;
        if (rs.skipDead && unitDead(u)) continue;
        if (rs.countBelow > 0 && getUnitIns(u) >= rs.countBelow) continue;
        // The box hangs on the shifted reference point, but the distance is taken from the monster
        // itself. On a tie the unit earlier in the list stays.
        const float d = CommonSet::GetDistance(pos, up);
        if (!best || d < bestD) {
          best = u;
          bestD = d;
        }
      }
      // The count is set to 1, not raised. A limit of 1 therefore passes over a unit already
      // picked, even by this same monster, until something writes 0 as tunshi does; the limit of 2
      // still accepts it.
      if (best) setUnitIns(best, 1);
      return best;
    }
    case 2: {
      if (!CommonSet::inScene(pos)) return nullptr;
      if (_gt == GT::HuomoGong) return cr ? &cr->obj() : nullptr;
      std::vector<eng::SceneObject*> list;
      // The crystal goes in as one ordinary entry: with three eligible units it is one of four
      // candidates.
      if (_gt != GT::SishenGu && _gt != GT::HuomoFire && cr) list.push_back(&cr->obj());
      for (auto& h : units) {
        eng::SceneObject* u = liveUnit(h.obj);
        if (!u || unitDead(u)) continue;
        // unitNpt answers tower for a unit without a HeroBase, so the hero test drops that unit as
        // well.
        if (_gt == GT::SishenGu && (unitMainSking(u) || unitNpt(u) != NT::hero)) continue;
        if (_gt == GT::HuomoFire && unitMainSking(u)) continue;
        list.push_back(u);
      }
      if (list.empty()) return nullptr;
      return list[size_t(CommonSet::getRandInt(0, int(list.size())))];
    }
    case 7: {
      std::vector<eng::SceneObject*> list;
      for (auto& h : units)
        if (eng::SceneObject* u = liveUnit(h.obj); u && !unitDead(u) && !unitMainSking(u) && unitNpt(u) == NT::hero)
          list.push_back(u);
      // Taken before soldiers join the same list, since the log line below has to tell the two
      // cases apart.
      const bool heroes = !list.empty();
      if (!heroes)
        for (auto& h : units)
          if (eng::SceneObject* u = liveUnit(h.obj); u && !unitDead(u) && unitNpt(u) == NT::bing) list.push_back(u);
      // The crystal is the last resort, and just while it has life left.
      if (list.empty()) return cr && cr->sj_life_now != 0 ? &cr->obj() : nullptr;
      eng::SceneObject* pick = list[size_t(CommonSet::getRandInt(0, int(list.size())))];
      plat::logDebug(heroes ? "死神锁英雄：：：： " : "死神锁小兵：：：： ", pick->name);
      return pick;
    }
    default:
      return nullptr;
  }
}

bool GuaiCtrl::inAttackPos(Vector3 endPos_) const {
  if (_gongType == 2) return true;
  // Other attack kinds must stand on the target's row: with the monster at y 1.00, a target at
  // 1.04 is in position and one at 1.06 is not.
  return std::fabs(endPos_.y - owner()->localPosition.y) < 0.05f;
}

// Builds a new record on each call from the position, facing and lockHero of that moment, so call
// it when the attack is made rather than keep one for later.
EnemyArgsPtr GuaiCtrl::getNowArgs(int skiId) {
  std::string msg = battle::guaiTypeName(_gt);
  msg += "英雄施放了技能";
  msg += std::to_string(skiId);
  return std::make_shared<EnemyAttackEventArgs>(skiId, _gt, obj().localPosition, 2.0f, herGong, guaiDir.x > 0,
                                                isMagic, std::move(msg), lockHero, obj().ref());
}

// Attack kinds 1, 3 and 4 deliver straight to the locked unit. The others get null here, as does a
// lock whose unit is gone.
eng::SceneObject* GuaiCtrl::castAttack(eng::SceneObject* thisObj, const EnemyArgsPtr& arg) {
  if (_gongType != 1 && _gongType != 3 && _gongType != 4) return nullptr;
  eng::SceneObject* t = liveUnit(lockHero);
  if (t) hitUnit(t, thisObj, arg);
  return t;
}

// Returns the first wounded monster in list order, not the weakest. Skipping the caller's own type
// also keeps it from choosing itself.
eng::SceneObject* GuaiCtrl::getNoHp() {
  SpawnManager* sp = spm.get();
  if (!sp) return nullptr;
  for (auto& g : sp->guaiStructList) {
    if (g.guiaType == _gt) continue;
    eng::SceneObject* o = liveUnit(g.obj);
    if (!o) continue;
    auto* gb = o->get<GuaiBase>();
    if (gb && gb->_life_now < gb->_life_begin) return o;
  }
  return nullptr;
}
