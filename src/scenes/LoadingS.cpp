/*
 * Runs the loading screen: start() prepares the shared data and picks the next scene, starLoad()
 * begins loading it, update() moves the bar, and clStar() lets the loaded scene in. start() must
 * come first, as it sets the scene name. The load is held back until clStar() finds both the
 * network and its time present, so a full bar alone does not change the scene.
 */
#include "scenes/LoadingS.h"

#include <algorithm>

#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "data/hero_hand.h"
#include "economy/gomore.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"

using HT = GameData::HeroType;

// Zero means no scale is set for this screen type, and start() then leaves the background's own
// scale alone.
float LoadingS::bgScale(GameData::scType t) {
  using S = GameData::scType;
  switch (t) {
    case S::st_205: case S::st_220: case S::st_230: return 145;
    case S::st_190: return 165;
    case S::st_180: case S::st_166: return 177;
    default: return 0;
  }
}

void LoadingS::fillHeroSlots(std::vector<HT>& slots, const std::vector<HT>& unlocked) {
  // Always three slots, also from an empty list; with three or more heroes
  // unlocked the empty slots take the unlocked heroes not yet in the hand.
  while (slots.size() < 3) slots.push_back(HT::Nobody);
  if (unlocked.size() <= 2) return;
  hand::walkUnlockedIntoEmpty(slots, unlocked);
}

void LoadingS::start() {
  sington = &SingtonData::getInstance();
  sington->initDataStart();
  SingtonData& sd = *sington;

  float sc = bgScale(sd.scType);
  if (sd.scType == GameData::scType::st_pad) {
    if (bgShow2) bgShow2->setActive(true);
    if (bgShow) bgShow->setActive(false);
  } else {
    if (bgShow) {
      bgShow->setActive(true);
      if (sc > 0) bgShow->localScale = {sc, sc, sc};
    }
    if (bgShow2) bgShow2->setActive(false);
  }
  if (btn) btn->setActive(false);
  if (slid) slid->setActive(false);

  // The singleton outlives this scene; without the clear, a second visit would leave six entries
  // instead of three.
  sd.lsDrop.clear();
  sd.lsDrop.push_back(CommonSet::getGood(3, 0, 1));
  sd.lsDrop.push_back(CommonSet::getGood(1, 0, 200));
  sd.lsDrop.push_back(CommonSet::getGood(2, 0, 50));

  if (sd.mysaveData.ifTchNe1) {
    sd.initDataRd1();
    scenceName = "Battle2";
  } else {
    scenceName = "0508";
  }
  sd.ifUpCdTM = true;
  // Passed by reference, so the saved hand itself is changed.
  fillHeroSlots(sd.mysaveData.lsHandHeroCfg, sd.mysaveData.lsUnlockHero);
}

void LoadingS::starLoad() {
  // async stays set after the bar is done, so a later call cannot start a second load.
  if (loading_ || async) return;
  if (slid) slid->setActive(true);
  progress = 0;
  async = eng::world().loadSceneAsync(scenceName);
  async->allowSceneActivation = false;
  startTime = float(eng::world().time().time);
  loading_ = true;
}

void LoadingS::update() {
  // iffish is set at the end of this method, so the button appears one step after the bar goes.
  if (iffish && btn && !btn->activeSelf()) btn->setActive(true);
  if (waitNet && waitNet->activeSelf()) {
    // The wait is over once the time has come: the line would be untrue.
    auto* o = eng::world().findWithTag(GameData::tagGromo);
    gomore* g = o ? o->get<gomore>() : nullptr;
    if (g && g->netOk && g->hasNetTime()) waitNet->setActive(false);
  }
  if (!loading_ || !async) return;
  // At most one percent a step; the held load stops at 0.9.
  int target = async->progress < 0.9f ? int(async->progress * 100) : 100;
  if (progress < target) {
    ++progress;
    if (m_pProgress) m_pProgress->setValue(progress / 100.0f);
    return;
  }
  if (target < 100) return;
  // The least waiting time counts from starLoad(), not from the moment the bar is full.
  if (float(eng::world().time().time) - startTime < time) return;
  if (slid) slid->setActive(false);
  iffish = true;
  loading_ = false;
}

void LoadingS::clStar() {
  gomore* g = nullptr;
  if (auto* o = eng::world().findWithTag(GameData::tagGromo)) g = o->get<gomore>();
  bool netOk = g && g->netOk;
  // netOk implies that g is set, which is what allows the second test to use it.
  if (netOk && g->hasNetTime()) {
    SingtonData::getInstance().upDataByDay();
    if (async) async->allowSceneActivation = true;
    return;
  }
  // A press that cannot start says why: no network, or the time not here yet.
  eng::Ref<eng::SceneObject> say = netOk ? waitNet : nonet;
  // The other line is hidden first so that the two are never shown together.
  if (auto* other = (netOk ? nonet : waitNet).get()) other->setActive(false);
  if (say) {
    say->setActive(true);
    // Setting the size on each press gives the punch the same starting scale, even if the last one
    // has not finished.
    say->localScale = {2.3f, 2.3f, 2.3f};
    eng::tw::punchScale(say.get(), {0.05f, 0.05f, 0.05f}, 0.3f, 10, 1);
  }
}

void LoadingS::chaNonet() {
  if (nonet) nonet->setActive(false);
}

void LoadingS::chaWaitNet() {
  if (waitNet) waitNet->setActive(false);
}
