// Hero control: the skill channel, single-target hits, taps on heroes, the
// floor and the swap buttons, selection and the swap itself.
#include <algorithm>

#include "battle/effects/AudioManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "battle/director/battle_names.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/EneBeDam.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"
#include "heroes/base/zhaohuan.h"

namespace {
using HT = GameData::HeroType;
using RM = GameData::RoundMod;

bool unlocked(HT kind) { return SingtonData::getInstance().s_dataObj(kind).unLock; }
}  // namespace

std::shared_ptr<AttackEventArgs> HeroBase::getNowArgs(int ski_Id, Vector3 skiPos) {
  std::string msg = std::string(battle::heroTypeName(ht)) + "英雄施放了技能" + std::to_string(ski_Id);
  return CommonSet::getNowArgs(ski_Id, ht, herData, 1, gong, skiPos, isToRight, msg, lockHero);
}

std::shared_ptr<AttackEventArgs> HeroBase::getNowArgs(int ski_Id) { return getNowArgs(ski_Id, obj().position()); }

std::shared_ptr<AttackEventArgs> HeroBase::getNowArgs(int ski_Id, int sklv) {
  auto a = getNowArgs(ski_Id);
  a->skill_lv = sklv;
  return a;
}

// The arguments are built only when flag is set and someone listens, so an unheard skill costs no
// message string.
void HeroBase::DoItNow(bool flag, int ski_Id) {
  if (flag && !OnDamagedHandler.empty()) OnDamagedHandler.invoke(&obj(), getNowArgs(ski_Id));
}

void HeroBase::DoItNow(bool flag, int ski_Id, int sklv) {
  if (flag && !OnDamagedHandler.empty()) OnDamagedHandler.invoke(&obj(), getNowArgs(ski_Id, sklv));
}

void HeroBase::DoItNow(bool flag, int ski_Id, Vector3 skiPos) {
  if (flag && !OnDamagedHandler.empty()) OnDamagedHandler.invoke(&obj(), getNowArgs(ski_Id, skiPos));
}

// A target already marked for destruction takes no hit, and one without an EneBeDam is passed over
// silently.
void HeroBase::damOneEnem(eng::SceneObject* target, const AttackArgsPtr& e) {
  if (!target || target->destroyRequested()) return;
  if (auto* d = target->get<EneBeDam>()) d->eneBeDam(&obj(), e);
}

void HeroBase::setShown(const eng::Ref<eng::SceneObject>& o, bool shown) {
  if (eng::SceneObject* p = o.get()) p->setActive(shown);
}

bool HeroBase::isShown(const eng::Ref<eng::SceneObject>& o) const {
  eng::SceneObject* p = o.get();
  return p && p->activeSelf();
}

// Climbs from the button through its parents until it meets this hero's object. A null button, or
// one under another hero's panel, gives false.
bool HeroBase::ownsButton(const eng::SceneObject* button) const {
  for (const eng::SceneObject* o = button; o; o = o->parent())
    if (o == owner()) return true;
  return false;
}

// A kind is refused if it has no object or HeroBase, is dead, or is online. The spawn manager's
// list is asked as well, where an entry counts only while its object still exists.
bool HeroBase::canSwapTo(HT kind) {
  eng::SceneObject* o = CommonSet::heroObj(kind);
  HeroBase* hb = o ? o->get<HeroBase>() : nullptr;
  if (!hb || hb->dead || hb->isOnline) return false;
  if (SpawnManager* sm = battle::spawnMgr())
    for (auto& h : sm->heroListOnline)
      if (h.heroType == kind && h.obj) return false;
  return true;
}

// Sorts one left press by what lies under it: this hero's own body, the floor while this hero is
// selected, or a swap button in its own panel. Each online hero tests the same tap for itself, so
// the tag, Selected and ownsButton checks decide which of them reacts.
void HeroBase::handClick() {
  eng::Input& in = eng::world().input();
  if (!in.getMouseButtonDown(0)) return;
  const Vector3 wp = CommonSet::pointerWorldPos();
  eng::SceneObject* hit = eng::raycastPoint(wp.xy());
  if (!hit) return;
  // A control that took the tap may have closed itself by now (a prompt's
  // "继续"): the floor under it was never tapped.
  if (in.pointerTakenByUI() || CommonSet::IsPointerOverUIObject(in.mousePosition())) return;
  SingtonData& sd = SingtonData::getInstance();
  const bool singMode = sd.roundMod == RM::singHero;
  const std::string& myTag = obj().tag;

  if (hit->tag == myTag) {
    if (!singMode) {
      if (myTag == GameData::heroTagQishi || myTag == GameData::heroTagDilong || myTag == GameData::heroTagTianlong) {
        if (!isShown(changeHero)) {
          setShown(changeHero, true);
          HideChanBtn();
        }
        // The lock marks must agree with the kinds the buttons resolve to further down. For Qishi,
        // left is Dilong and right is Tianlong, and either may be locked. For a dragon, left is
        // Qishi, which needs no unlocking, so its mark stays hidden, and right is the other
        // dragon.
        if (myTag == GameData::heroTagQishi) {
          setShown(lfLock, !unlocked(HT::Dilong));
          setShown(rtLock, !unlocked(HT::Tianlong));
        } else {
          setShown(lfLock, false);
          setShown(rtLock, !unlocked(myTag == GameData::heroTagDilong ? HT::Tianlong : HT::Dilong));
        }
      }
    } else if (!isShown(changeHero)) {
      setShown(changeHero, true);
      HideChanBtn();
    }
    // Only the tap that selects raises skill 5; tapping a hero that is already selected can reopen
    // the panel but does not raise it again.
    if (!Selected) {
      DoItNow(true, 5);
      seletHandle(true, false);
    }
  } else if (hit->tag == "diban" && Selected) {
    // A floor tap outside the field, or while canHeroMove is off, changes nothing: the hero stays
    // selected and keeps its state and target.
    if (CommonSet::inScene(wp) && sd.canHeroMove) {
      TogoThere = wp;
      heroDir = wp - obj().position();
      updateDir();
      // The old target goes with the order, so targeting has to look for a new one after the walk.
      lockHero.reset();
      ifLockTarget = false;
      _state = GameData::QishiState::SeletGo;
      if (zhizhen) zhizhen->setPosition(wp);
    }
  }

  const bool left = hit->name == "leftHero", right = hit->name == "rightHero";
  // Only the hero whose panel holds the button answers it.
  if ((!left && !right) || !ownsButton(hit)) return;
  HT kind = HT::Nobody;
  bool needUnlock = true;
  // In singHero mode the kinds come from the ranking, 1 for the left button and 2 for the right,
  // and unlocking is not asked. Otherwise they depend on this hero's kind; a pairing not named
  // here leaves Nobody, which ends the tap below.
  if (singMode) {
    kind = sd.getRankHt(ht, left ? 1 : 2);
    needUnlock = false;
  } else if (left) {
    if (ht == HT::Qishi) kind = HT::Dilong;
    else if (ht == HT::Dilong || ht == HT::Tianlong) kind = HT::Qishi, needUnlock = false;
  } else {
    if (ht == HT::Qishi || ht == HT::Dilong) kind = HT::Tianlong;
    else if (ht == HT::Tianlong) kind = HT::Dilong;
  }
  if (kind == HT::Nobody || (needUnlock && !unlocked(kind))) return;
  if (!canSwapTo(kind)) return;  // dead or already fighting: refused, nothing charged
  // Exactly 50 is enough and leaves 0. With 49 nothing is taken and no hero comes; the UI is told
  // instead.
  if (sd.zhaoGold >= 50) {
    sd.zhaoGold -= 50;
    zhaohuan(obj().position(), kind);
  } else if (UIManager* ui = battle::ui()) {
    ui->showBuzu();
  }
}

// Ignored for a benched hero, so its ring cannot be switched from here. ifTao opens the swap panel
// too, but only in singHero mode and only if it is closed.
void HeroBase::seletHandle(bool ifsel, bool ifTao) {
  if (!isOnline) return;
  Selected = ifsel;
  setShown(taoquan, ifsel);
  if (ifTao && SingtonData::getInstance().roundMod == RM::singHero && !isShown(changeHero)) {
    setShown(changeHero, true);
    HideChanBtn();
  }
}

void HeroBase::HideChanBtn() {
  delayNamed("HideChanBtn", 3, [this] { setShown(changeHero, false); });
}

// Brings in the other kind at pos and benches this hero. pos is a copy, so moving this hero away
// afterwards does not disturb the newcomer's place.
void HeroBase::zhaohuan(Vector3 pos, HT _ht) {
  if (AudioManager* a = battle::sound()) a->playEffct(17);
  ::zhaohuan::create(pos, CommonSet::GetHeroTag(_ht), 1, true);
  // This hero's object lives on after the swap, so an entry left in the list would make canSwapTo
  // refuse its kind from then on.
  if (SpawnManager* sm = battle::spawnMgr())
    std::erase_if(sm->heroListOnline, [this](const SpawnManager::HeroStruct& h) { return h.heroType == ht; });
  obj().setPosition({-15, 0, 0});
  isOnline = false;
  ifLockTarget = false;
  _state = GameData::QishiState::Idle;
}

// Gives the same walk order as a floor tap, but without asking for selection, canHeroMove or a
// point inside the field; the caller answers for temp.
void HeroBase::auMoveto(Vector3 temp) {
  TogoThere = temp;
  heroDir = temp - obj().position();
  updateDir();
  lockHero.reset();
  ifLockTarget = false;
  _state = GameData::QishiState::SeletGo;
  if (zhizhen) zhizhen->setPosition(temp);
}

void HeroBase::lateUpdate() {
  // Arrived, dead, benched, or sent elsewhere (a walk back into the field):
  // the order is over.
  const eng::SceneObject* z = zhizhen.get();
  // The exact comparison works because an order copies one point into both TogoThere and the
  // marker. If TogoThere is changed alone, the two differ and the marker is parked.
  if (z && isOnline && !dead && _state == GameData::QishiState::SeletGo && z->position().x == TogoThere.x &&
      z->position().y == TogoThere.y)
    return;
  parkMarker();
}

void HeroBase::onDestroy() { parkMarker(); }

void HeroBase::parkMarker() {
  eng::SceneObject* z = zhizhen.get();
  // The test skips a marker that is already parked, since lateUpdate comes here on every frame
  // without a live order.
  if (z && z->position().x > -1000) z->setPosition({-1000, 0, 0});
}

// Fills only empty references, so parts wired in when the template was built are kept. The paths
// must match the names and nesting given to the child objects.
void HeroBase::findParts() {
  auto part = [this](eng::Ref<eng::SceneObject>& f, const char* path) {
    if (!f) f = obj().find(path);
  };
  part(xuetiao, "xuetiao");
  part(hong, "xuetiao/hong");
  part(guadian, "guadian");
  part(taoquan, "taoquan");
  part(changeHero, "changeHero");
  part(leftHero, "changeHero/leftHero");
  part(rightHero, "changeHero/rightHero");
  part(lfLock, "changeHero/lfLock");
  part(rtLock, "changeHero/rtLock");
}

void HeroBase::face(Vector3 p) {
  heroDir = p - obj().position();
  updateDir();
}

void HeroBase::clearLock() {
  lockHero.reset();
  ifLockTarget = false;
}

void HeroBase::startLook() {
  delayNamed("startLook", 0.6f, [this] {
    // The state is tested again when the delay ends: a main skill or a new order begun within the
    // 0.6 seconds must not lose its target or be thrown back to Idle.
    if (!isMainSking && _state == GameData::QishiState::WT_SG) {
      clearLock();
      _state = GameData::QishiState::Idle;
    }
  });
}

// The codes every hero class shares; the knight has its own main skill.
void HeroBase::doByMSG(int msgID) {
  switch (msgID) {
    // HeroCycle answers code 4 itself with the state from its profile and hands the other codes on
    // to this switch.
    case 4:
      isMainSking = true;
      _state = GameData::QishiState::Skill_2;
      break;
    case 5:
      Selected = false;
      setShown(taoquan, false);
      break;
    case 6:
      Selected = true;
      setShown(taoquan, true);
      break;
    case 7: ++foucusCount; break;
    case 8: --foucusCount; break;
    default: break;
  }
}
