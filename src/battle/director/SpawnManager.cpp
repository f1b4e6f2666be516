// The director's set-up and its friendly units.
#include "battle/director/SpawnManager.h"

#include "battle/effects/AudioManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/director/HeroHandlMSG.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "enemies/GuaiBase.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"
#include "heroes/units/cry_bing.h"
#include "heroes/base/zhaohuan.h"
#include "platform/log.h"

namespace {
using HT = GameData::HeroType;
using RM = GameData::RoundMod;

// Finds a hero by the tag of its type, so it works only if the object carries that tag; initHeros
// sees to this. Null for Nobody.
eng::SceneObject* heroObject(HT ht) {
  if (ht == HT::Nobody) return nullptr;
  return eng::world().findWithTag(CommonSet::GetHeroTag(ht));
}

void setSprite(eng::SceneObject* o, const std::string& path) {
  if (!o) return;
  if (auto* sr = o->get<eng::SpriteRenderer>()) sr->sprite = path;
  else if (auto* img = o->get<eng::Image>()) img->sprite = path;
}
}  // namespace

void SpawnManager::awake() {
  // May stay null when no game data exists yet; the methods that can run without it test the
  // pointer first.
  singData = SingtonData::hasInstance() ? &SingtonData::getInstance() : nullptr;
  heroListOnline.clear();
}

void SpawnManager::start() {
  if (!SingtonData::hasInstance()) return;
  singData = &SingtonData::getInstance();
  SingtonData& sd = *singData;
  ui_m = battle::ui();
  effMgr = battle::effects();
  audio_m = battle::sound();
  // Comes before the mode switch because the steps there look heroes up by tag, which needs the
  // objects to exist. The kapai mode creates none.
  if (sd.roundMod != RM::kapai) initHeros();
  guaiStructList.clear();
  guaiSpots.invalidate();
  nextBtn_ = eng::world().find("Canvas/PanelTop/ButtonNX");

  // Summons from the chosen list by position: the first hero is selected and takes logo place 1,
  // and only fangxian adds the second and third. Shorter lists are fine, as each entry is tested
  // before use.
  auto delaySelHero = [this] {
    delay(0, [this] {
      auto& l = singData->ls_hero_WtOn;
      if (!l.empty()) zhaohuanHero({0.8f, 1, 0}, l[0], 1, true);
      if (singData->roundMod == RM::fangxian) {
        if (l.size() > 1) zhaohuanHero({0.1f, 2, 0}, l[1], 2, false);
        if (l.size() > 2) zhaohuanHero({0.1f, 0, 0}, l[2], 3, false);
      }
    });
  };
  switch (sd.roundMod) {
    case RM::basic:
      initHerosByCfg();
      // Leaves before the summons and the wave start, so the button must be hidden here as well as
      // at the end of the switch.
      if (sd.mysaveData.ifTchNe1 && sd.sceneNum == 1 && sd.roundNum == 1) {
        setNextWaveButton(false);
        return;  // the tutorial brings the heroes and the first wave
      }
      delaySelHero();
      startGuaiUp();
      break;
    case RM::fangxian:
      initHerosByCfg();
      delaySelHero();
      startGuaiUp();
      if (auto* a = battle::sound()) a->playBGM();
      break;
    case RM::kapai:
      startGuaiUp();
      break;
    case RM::singHero:
      initHerosByCfg();
      startGuaiUp();
      break;
    case RM::cryWar:
    case RM::rouge:
      break;
  }
  setNextWaveButton(false);
  testInt = int(heroListOnline.size());
}

void SpawnManager::setNextWaveButton(bool shown) {
  if (auto* b = nextBtn_.get()) b->setActive(shown);
}

// Creates the heroes in advance, left of the field at x = -15 and offline, and files them in
// heroListOffline. A missing template costs only that one hero, not the battle.
void SpawnManager::initHeros() {
  static const HT kinds[] = {HT::Qishi,  HT::Dilong,   HT::Tianlong, HT::Tiejuren,
                             HT::Yuangu, HT::Jujishou, HT::Fashi,    HT::Zhongjian};
  auto& w = eng::world();
  for (int i = 0; i < 8; ++i) {
    const char* templ = heroTemplate(kinds[i]);
    if (!w.hasTemplate(templ)) {
      plat::logInfo("battle: no hero template ", templ, "; that hero stays out of this battle");
      continue;
    }
    Vector3 pos = i < 3 ? Vector3{-15, -1, 1} : Vector3{-15, -4, 1};
    eng::SceneObject* o = w.instantiate(templ, pos);
    if (!o) continue;
    o->name = heroObjectName(kinds[i]);
    // Filled in only when the template brings no tag. Without one, heroObject and the router could
    // not recognise the hero.
    if (o->tag.empty()) o->tag = CommonSet::GetHeroTag(kinds[i]);
    if (auto* hb = o->get<HeroBase>()) hb->isOnline = false;
    subscribeSkills(o);
    heroListOffline.push_back({o->ref(), kinds[i]});
  }
}

// Acts in singHero mode alone, where it puts the logos of ranks 1 and 2 on the hero's side
// pictures; the calls from the other modes return at once.
void SpawnManager::initHerosByCfg() {
  if (!singData || singData->roundMod != RM::singHero) return;
  for (HT now : singData->ls_hero_WtOn) {
    if (now == HT::Nobody) continue;
    eng::SceneObject* o = heroObject(now);
    HeroBase* hb = o ? o->get<HeroBase>() : nullptr;
    if (!hb) continue;
    setSprite(hb->leftHero.get(), CommonSet::getChHeroLogo(singData->getRankHt(now, 1)));
    setSprite(hb->rightHero.get(), CommonSet::getChHeroLogo(singData->getRankHt(now, 2)));
  }
}

// Does not place the hero itself. It writes tag, place, logo position and selection onto the
// zhaohuan component of effect 20, so without that effect no summon is handed on and only a
// warning remains.
void SpawnManager::zhaohuanHero(Vector3 pos, HT ht, int logoPos, bool ifsel) {
  if (ht == HT::Nobody) return;
  if (auto* a = battle::sound()) a->playEffct(17);
  EffectManager* em = battle::effects();
  eng::SceneObject* eff = em ? em->getEffct(20) : nullptr;
  if (eff) {
    eff->setPosition(pos);
    auto* zh = eff->get<zhaohuan>();
    // An effect that already carries the component keeps it, so one object does not end up with
    // two.
    if (!zh) zh = eff->add<zhaohuan>();
    zh->toUpHero = CommonSet::GetHeroTag(ht);
    zh->toUpPos = pos;
    zh->logoPos = logoPos;
    zh->ifSelet = ifsel;
  } else {
    plat::logWarn("battle: no summon effect for ", CommonSet::GetHeroTag(ht));
  }
  // The tutorial panel waits 0.6 seconds so the summon can be seen first; then the time scale of 0
  // halts the battle behind it.
  if (singData && singData->roundMod == RM::fangxian && singData->mysaveData.ifTchNe6) {
    delayNamed("delayShowTch61", 0.6f, [] {
      UIManager* ui = battle::ui();
      if (ui && ui->showTchNe61) ui->showTchNe61->setActive(true);
      eng::world().setTimeScale(0);
    });
  }
}

// Stops both sides after a win by flags alone: heroes go offline and monsters are marked as
// controlled. Objects stay in their lists, and refs to destroyed ones are skipped.
void SpawnManager::OnSuc() {
  for (auto& h : heroListOnline)
    if (auto* o = h.obj.get())
      if (auto* hb = o->get<HeroBase>()) hb->isOnline = false;
  for (auto& g : guaiStructList)
    if (auto* o = g.obj.get())
      if (auto* gb = o->get<GuaiBase>()) gb->isbeCtrl = true;
}

void SpawnManager::OffAllHero() {
  // Parked units leave the field list; a Continue brings them back where they stood.
  for (auto& h : heroListOnline) {
    eng::SceneObject* o = h.obj.get();
    if (!o) continue;
    // The place must be stored before the move, or a Continue would bring the unit back to the
    // parking spot at x = -25.
    parked_.push_back({h, o->position()});
    o->setPosition({-25, 0, 0});
    if (auto* hb = o->get<HeroBase>()) hb->isOnline = false;
  }
  heroListOnline.clear();
}

// Counterpart of OffAllHero: living parked units return to their old places. Outside fangxian, the
// first hand hero is then also revived with full life, selected and set at a fixed spot, even if
// it had died.
void SpawnManager::onLineCfgHero() {
  if (!singData) return;
  for (Parked& p : parked_) {
    eng::SceneObject* o = p.unit.obj.get();
    HeroBase* hb = o ? o->get<HeroBase>() : nullptr;
    if (!o || (hb && hb->dead)) continue;
    o->setPosition(p.pos);
    if (hb) hb->isOnline = true;
    // Guards against a second entry, which would make loops over the list handle the same unit
    // twice.
    if (!isOnField(o)) heroListOnline.push_back(p.unit);
  }
  // Emptied so that a second Continue does not move units back to outdated places.
  parked_.clear();
  if (singData->roundMod == RM::fangxian) return;
  auto& hand = singData->mysaveData.lsHandHeroCfg;
  if (hand.empty() || hand[0] == HT::Nobody) {
    plat::logWarn("battle: no hand hero to bring back");
    return;
  }
  const HT ht = hand[0];
  eng::SceneObject* o = heroObject(ht);
  HeroBase* hb = o ? o->get<HeroBase>() : nullptr;
  if (!hb) return;
  o->setPosition({-1, 0.5f, 0});
  hb->_life_now = hb->_life_begin;
  hb->_state = GameData::QishiState::Idle;
  hb->dead = false;
  if (auto* ui = battle::ui()) ui->upHeroOn(ht, 1);
  hb->mainSkillTimer = 0;
  hb->isOnline = true;
  hb->Selected = true;
  if (auto* ring = hb->taoquan.get()) ring->setActive(true);
  if (!isOnField(o)) heroListOnline.push_back({o->ref(), ht});
}

// Only units whose router reports them as selected are set to Idle. The state is written to the
// object found by the hero type's tag.
void SpawnManager::CtrlHeroStand() {
  for (auto& h : heroListOnline) {
    eng::SceneObject* o = h.obj.get();
    auto* router = o ? o->get<HeroHandlMSG>() : nullptr;
    if (!router || !router->getHeroBollIns(1)) continue;
    if (auto* ho = heroObject(h.heroType))
      if (auto* hb = ho->get<HeroBase>()) hb->_state = GameData::QishiState::Idle;
  }
}

// Goes through the router, so units whose tag it does not list for messages are left as they are.
void SpawnManager::noSelAllHero() {
  for (auto& h : heroListOnline)
    if (auto* o = h.obj.get())
      if (auto* r = o->get<HeroHandlMSG>()) r->todoByMSG(5);
}

// Returns null when the type has no template name, no registered template or no object. The type
// is set before HeroInitByType runs, and the soldier joins the online list last, fully set up.
// Placing it is left to the caller.
eng::SceneObject* SpawnManager::createBing(HT bt) {
  const char* templ = soldierTemplate(bt);
  if (!*templ) return nullptr;
  if (!eng::world().hasTemplate(templ)) {
    plat::logWarn("battle: no soldier template ", templ);
    return nullptr;
  }
  eng::SceneObject* o = eng::world().instantiate(templ);
  if (!o) return nullptr;
  o->name = templ;
  if (o->tag.empty()) o->tag = GameData::heroTagBing;
  auto* cb = o->get<cry_bing>();
  if (cb) cb->ht = bt;
  subscribeSkills(o);
  if (cb) cb->HeroInitByType(bt);
  heroListOnline.push_back({o->ref(), bt});
  return o;
}

void SpawnManager::reMoveHeroLs(int id) {
  for (auto it = heroListOnline.begin(); it != heroListOnline.end(); ++it) {
    auto* o = it->obj.get();
    if (o && o->instanceId() == id) {
      // Erasing invalidates the iterator, so the method must return here. Only the first match is
      // removed.
      heroListOnline.erase(it);
      return;
    }
  }
}

// Adds without looking for an existing entry; callers should remove the unit first or ask
// isOnField.
void SpawnManager::reAddHeroInLs(eng::SceneObject* her, HT ht) {
  if (her) heroListOnline.push_back({her->ref(), ht});
}

bool SpawnManager::ifInGuaiLs(int id) const {
  for (auto& g : guaiStructList)
    if (auto* o = g.obj.get(); o && o->instanceId() == id) return true;
  return false;
}

bool SpawnManager::isOnField(const eng::SceneObject* unit) const {
  for (auto& h : heroListOnline)
    if (unit && h.obj.get() == unit) return true;
  return false;
}

// Each call adds one more handler, so a unit should pass here once, or its skill messages arrive
// repeatedly.
void SpawnManager::subscribeSkills(eng::SceneObject* unit) {
  auto* hb = unit ? unit->get<HeroBase>() : nullptr;
  if (!hb) return;
  // The handler holds a ref and not a plain this, as a unit may still send after the manager is
  // gone; the empty ref then ends the call.
  hb->OnDamagedHandler.subscribe([self = ref<SpawnManager>()](eng::SceneObject* sender, const AttackArgsPtr& e) {
    if (auto* s = self.get()) s->receiveSkillMessage(sender, e);
  });
}
