/*
 * Works out which hero actions are available and shows the answers as red dots. The static
 * functions write flags into each hero's heroMsg in the shared SingtonData, and the setters copy
 * those flags to scene objects, so a setter shows whatever the last recomputation left. For each
 * hero upHerStatEnd has to run last, because it combines the other flags into the one behind the
 * list dot. The heroes button takes another path: its combined result goes to badges::set, and the
 * callback registered in start switches the main-button dots.
 */
#include "menu/HondMgr.h"

#include "data/SingtonData.h"
#include "menu/HeroEquip.h"
#include "menu/HeroGrowth.h"
#include "menu/UISetting.h"
#include "engine/world.h"
#include "menu/badges.h"
#include "menu/heroSkillMgr.h"

namespace {
using HT = GameData::HeroType;
void act(const HondMgr::ObjRef& o, bool on) {
  if (auto* x = o.get()) x->setActive(on);
}
}  // namespace

const std::array<GameData::HeroType, 10> HondMgr::kOrder = {
    HT::Qishi, HT::Tianlong, HT::Dilong, HT::Fashi, HT::Jujishou,
    HT::Tiejuren, HT::Yuangu, HT::Zhongjian, HT::Cike, HT::Guiwu};

// Looked up on first use, so calls that arrive before start(), as from UISetting::start, still
// find the data.
SingtonData& HondMgr::sd() {
  if (!sington) sington = &SingtonData::getInstance();
  return *sington;
}

int HondMgr::listIndex(HT ht) {
  for (size_t i = 0; i < kOrder.size(); ++i)
    if (kOrder[i] == ht) return int(i);
  return -1;
}

HondMgr* HondMgr::find() {
  auto* c = eng::world().find("Canvas");
  auto* ui = c ? c->get<UISetting>() : nullptr;
  return ui && ui->hdMgr ? ui->hdMgr->get<HondMgr>() : nullptr;
}

// The tab setter reads the flag upAllSkStat has just written. The full recomputation follows
// because all heroes draw on one stone stock, so a raise for one can end the dots of others.
void HondMgr::afterSkillRaise(HT ht) {
  upAllSkStat();
  setLanSkHd(ht);
  upAllHerLogo();
}

void HondMgr::start() {
  sington = &SingtonData::getInstance();
  for (auto& o : lsHeroHd) act(o, false);
  // Dots the screens decided before this started (and in an earlier visit).
  for (int i = 1; i <= 9; ++i) act(btnTan[size_t(i - 1)], badges::shown(i));
  // The callback holds a Ref and tests it on each call instead of keeping a bare this pointer.
  eng::Ref<HondMgr> self = ref<HondMgr>();
  badges::setShower([self](int i, bool on) {
    if (auto* h = self.get()) h->setBtnTan(i, on);
  });
  registered_ = true;
}

void HondMgr::onDestroy() {
  // An instance that never ran start() registered nothing, so it must not clear a callback that
  // belongs to another.
  if (registered_) badges::setShower({});
  registered_ = false;
}

void HondMgr::setBtnTan(int type, bool ifshow) {
  if (type < 1 || type > 9) return;
  act(btnTan[size_t(type - 1)], ifshow);
}

void HondMgr::setHeroQian(int type, bool ifshow) {
  switch (type) {
    case 1: act(herEqHd, ifshow), act(herEqHds, ifshow); break;
    case 2: act(herSkHd, ifshow), act(herSkHds, ifshow); break;
    case 3: act(herStHd, ifshow), act(herStHds, ifshow); break;
    case 4: act(herUpLkHd, ifshow); break;
    default: break;
  }
}

// A slot's dot: the slot is empty and some stocked piece fits it (what the
// slot's pool offers).
void HondMgr::upLanEqStat(SingtonData& sd, HT ht) {
  using ET = GameData::EquipType;
  SavedHeroMsg& s = sd.s_dataObj(ht);
  HeroData::HeroMsg& m = sd.dataObj(ht).heroMsg;
  // A hero not yet had gains nothing from a piece: no dot would ever go.
  const bool had = ht == HT::Qishi || s.unLock;
  // The && stops early: the pool is searched only for a hero that is had and whose slot id is 0.
  m.ifWqHd = had && s.jian_id == 0 && !HeroEquip::poolIds(sd, ht, ET::wuqi).empty();
  m.ifFjHd = had && s.kai_id == 0 && !HeroEquip::poolIds(sd, ht, ET::fangju).empty();
  m.ifSpHd = had && s.jie_id == 0 && !HeroEquip::poolIds(sd, ht, ET::shipin).empty();
  m.ifEquip = m.ifWqHd || m.ifFjHd || m.ifSpHd;
}

// Some skill the skill screen would raise with stones.
void HondMgr::upLanSkStat(SingtonData& sd, HT ht) {
  HeroData::HeroMsg& m = sd.dataObj(ht).heroMsg;
  m.ifSkUp = false;
  // With fewer stones than one raise costs, the flag stays at the false set above.
  if (sd.mysaveData.getSkup() < heroSkillMgr::kStoneCost) return;
  SavedHeroMsg s = sd.s_dataObj(ht);
  // A hero not yet won may have its main skill raised, but no dot asks for it.
  if (!s.unLock) return;
  heroSkillMgr::reUnlock(s, ht);  // as the raise does, on a copy
  for (int slot = 0; slot < 3; ++slot) m.ifSkUp = m.ifSkUp || heroSkillMgr::canRaise(s, slot);
}

void HondMgr::upHerUpStat(SingtonData& sd, HT ht) {
  // The check recomputes the hero's stats, which clears every flag: the
  // others are put back.
  const HeroData::HeroMsg was = sd.dataObj(ht).heroMsg;
  const bool can = hero_growth::possible(sd, ht);
  HeroData::HeroMsg& m = sd.dataObj(ht).heroMsg;
  // ifAllEnd is put back too, so a changed ifLkUp reaches the list dot only after upHerStatEnd.
  m.ifEquip = was.ifEquip, m.ifSkUp = was.ifSkUp, m.ifStUp = was.ifStUp, m.ifAllEnd = was.ifAllEnd;
  m.ifWqHd = was.ifWqHd, m.ifFjHd = was.ifFjHd, m.ifSpHd = was.ifSpHd;
  m.ifLkUp = can;
}

void HondMgr::upHerStatEnd(SingtonData& sd, HT ht) {
  HeroData::HeroMsg& m = sd.dataObj(ht).heroMsg;
  m.ifAllEnd = m.ifLkUp || m.ifEquip || m.ifSkUp || m.ifStUp;
}

bool HondMgr::upAllFlags(SingtonData& sd) {
  for (HT ht : kOrder) upLanEqStat(sd, ht);
  for (HT ht : kOrder) upLanSkStat(sd, ht);
  for (HT ht : kOrder) upHerUpStat(sd, ht);
  bool any = false;
  for (HT ht : kOrder) {
    // Kept as its own statement so that every hero is combined, even once any is already true.
    upHerStatEnd(sd, ht);
    any = any || sd.dataObj(ht).heroMsg.ifAllEnd;
  }
  return any;
}

void HondMgr::upAllSkStat() {
  ifSkHd = false;
  for (HT ht : kOrder) {
    upLanSkStat(sd(), ht);
    ifSkHd = ifSkHd || sd().dataObj(ht).heroMsg.ifSkUp;
  }
}

// Refreshes ifEqHd and ifSkHd but not the hero list's dots; upAllHerLogo does the reverse.
void HondMgr::upHerBtnTan() {
  upAllFlags(sd());
  ifEqHd = ifSkHd = false;
  for (HT ht : kOrder) {
    ifEqHd = ifEqHd || sd().dataObj(ht).heroMsg.ifEquip;
    ifSkHd = ifSkHd || sd().dataObj(ht).heroMsg.ifSkUp;
  }
  setHerBtn();
}

void HondMgr::upAllHerLogo() {
  upAllFlags(sd());
  setLogoAll();
  setHerBtn();
}

// Reads ifAllEnd as it stands, so upAllFlags has to run first.
void HondMgr::setHerBtn() {
  ifBtnHerTan = false;
  for (HT ht : kOrder) ifBtnHerTan = ifBtnHerTan || sd().dataObj(ht).heroMsg.ifAllEnd;
  badges::set(1, ifBtnHerTan);
}

void HondMgr::setLogoHd(HT ht) {
  const int i = listIndex(ht);
  // Cast to size_t, a -1 would index far outside the arrays.
  if (i < 0) return;
  act(lsHeroHd[size_t(i)], sd().dataObj(ht).heroMsg.ifAllEnd);
  if (i > 0) act(lsHeroGet[size_t(i)], !sd().s_dataObj(ht).unLock);
}

void HondMgr::setLogoAll() {
  for (HT ht : kOrder) setLogoHd(ht);
}

// Also renews ifEquip, so setLanEqHd called next shows the current state. ifAllEnd, and with it
// the list dot, keeps its old value.
void HondMgr::setLanHd(HT ht) {
  upLanEqStat(sd(), ht);
  const HeroData::HeroMsg& m = sd().dataObj(ht).heroMsg;
  act(herWqHd, m.ifWqHd);
  act(herFjHd, m.ifFjHd);
  act(herSpHd, m.ifSpHd);
}

void HondMgr::setLanEqHd(HT ht) { setHeroQian(1, sd().dataObj(ht).heroMsg.ifEquip); }
void HondMgr::setLanSkHd(HT ht) { setHeroQian(2, sd().dataObj(ht).heroMsg.ifSkUp); }

void HondMgr::setUpHd(HT ht) {
  upHerUpStat(sd(), ht);
  setHeroQian(4, sd().dataObj(ht).heroMsg.ifLkUp);
}
