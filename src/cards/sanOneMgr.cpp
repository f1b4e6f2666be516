/*
 * Runs the bonus offer as a cycle of states: hidden, shown, paused, closing and hidden again.
 * beanShowById draws the ids through selSange, fills the cards and stops game time after a short
 * delay. A card's tap comes in at handClick, which records the pick in the lists that steer the
 * next draw; shutSan then hands the id to the crystal and lets a queued offer follow. start must
 * run first, because it fills the pools. drawOffer works on its arguments alone.
 */
#include "cards/sanOneMgr.h"

#include <algorithm>

#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/hud/UIManager.h"
#include "cards/card_rules.h"
#include "cards/soBean.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/world.h"
#include "platform/log.h"

std::vector<int> sanOneMgr::skillFamilies(int sceneNum) {
  return sceneNum == 2 ? std::vector<int>{110, 150, 160} : std::vector<int>{120, 130, 140};
}

std::vector<int> sanOneMgr::commonPool() {
  return {101, 102, 103, 104, 105, 201, 202, 203, 204, 205, 301, 302, 303, 304, 305};
}

void sanOneMgr::start() {
  nowSelID = 0;
  lsSelSkill.clear();
  lsSeled.clear();
  lsThisSan.clear();
  lsTaken.clear();
  lsCmPool = commonPool();
  SingtonData* d = battle::data();
  lsSkPool = skillFamilies(d ? d->sceneNum : 1);
}

std::vector<int> sanOneMgr::drawOffer(const std::vector<skIns>& taken, const std::vector<int>& skPool,
                                      const std::vector<int>& cmPool, const Draw& draw) {
  std::vector<int> out;
  // An empty list gives nothing: the offer shows fewer cards.
  auto from = [&](const std::vector<int>& list) {
    if (!list.empty()) out.push_back(list[size_t(draw(int(list.size())))]);
  };
  // The id of a skill's next level: family 110 at level 2 gives 113.
  auto next = [](const skIns& s) { return s.type + s.lv + 1; };
  auto withCommon = [&](std::vector<int> head) {
    head.insert(head.end(), cmPool.begin(), cmPool.end());
    return head;
  };
  std::vector<int> rest = cmPool;  // where offers 2 and 3 come from
  if (taken.empty()) {
    from(skPool);
  } else if (taken.size() == 1) {
    if (taken[0].lv < 5) {
      out.push_back(next(taken[0]));
      // The families not taken yet join the common bonuses here, so a second skill can turn up
      // beside the upgrade of the first.
      rest = withCommon(skPool);
    } else {
      from(skPool);
    }
  } else {
    // With two skills taken skPool is no longer drawn from, so a third family is not offered.
    const bool open0 = taken[0].lv < 5, open1 = taken[1].lv < 5;
    if (open0 && open1) {
      const int pick = draw(2);
      out.push_back(next(taken[size_t(pick)]));
      // The upgrade that lost the draw goes into the pool, so both skills can still appear in one
      // offer.
      rest = withCommon({next(taken[size_t(1 - pick)])});
    } else if (open0 || open1) {
      out.push_back(next(open0 ? taken[0] : taken[1]));
    } else {
      from(cmPool);
    }
  }
  from(rest);
  from(rest);
  return out;
}

void sanOneMgr::selSange() {
  lstmpool.clear();
  lsThisSan = drawOffer(lsSelSkill, lsSkPool, lsCmPool,
                        [](int count) { return CommonSet::getRandInt(0, count); });
}

bool sanOneMgr::beanShowById() {
  if (state_ != State::hidden) {
    ++queued_;  // shown when the open offer closes
    return false;
  }
  nowSelID = 0;
  selSange();
  if (lsThisSan.empty()) {
    plat::logInfo("battle: no bonus left to offer");
    return false;
  }
  state_ = State::shown;
  shownAt_ = eng::world().time().realtimeSinceStartup;
  delayNamed("sanPause", 0.2f, [this] {
    if (state_ != State::shown) return;
    state_ = State::paused;
    eng::world().setTimeScale(0);
  });
  for (size_t i = 0; i < lsBeans.size(); ++i) {
    eng::SceneObject* b = lsBeans[i].get();
    if (!b) continue;
    // With an offer of two, the third card is switched off.
    b->setActive(i < lsThisSan.size());
    if (i < lsThisSan.size())
      if (auto* bean = b->get<soBean>()) bean->initById(lsThisSan[i]);
  }
  return true;
}

bool sanOneMgr::takesTaps() const {
  // Measured in real time because the time scale is 0 while paused; the 1e-6 absorbs rounding
  // right at the limit.
  return state_ == State::paused && eng::world().time().realtimeSinceStartup - shownAt_ >= kSettle - 1e-6;
}

void sanOneMgr::handClick(int id) {
  // One pick per offer, only of a card it shows, only once it has settled.
  if (!takesTaps()) return;
  if (std::find(lsThisSan.begin(), lsThisSan.end(), id) == lsThisSan.end()) return;
  // Set before anything else, so a second tap is refused and a new offer is queued until shutSan
  // has finished.
  state_ = State::closing;
  nowSelID = id;
  // The last two digits tell the kind: 203 ends in 03 and is a common bonus, 113 raises family 110
  // to level 3, and 110 itself takes the family at level 0. Common bonuses and families leave
  // their pool once taken.
  if (id % 100 <= 9) {
    auto it = std::find(lsCmPool.begin(), lsCmPool.end(), id);
    if (it != lsCmPool.end()) lsCmPool.erase(it);
    lsSeled.push_back(id);
  } else if (id % 10 != 0) {
    for (skIns& s : lsSelSkill)
      if (s.type == id - id % 10) s.lv = id % 10;
  } else {
    lsSelSkill.push_back({id, 0});
    auto it = std::find(lsSkPool.begin(), lsSkPool.end(), id);
    if (it != lsSkPool.end()) lsSkPool.erase(it);
  }
  lsTaken.push_back(id);
  shutSan(0.2f, id);
  plat::logDebug("battle: crystal skills taken ", lsSelSkill.size());
}

void sanOneMgr::shutSan(float time, int id) {
  // A battle decided meanwhile keeps its own pause.
  SpawnManager* sp = battle::spawnMgr();
  if (!sp || sp->result() == BattleResult::none) eng::world().setTimeScale(1);
  delay(time, [this, id] {
    cards::sound(26);
    if (ShuijingManager* sj = battle::crystal()) sj->doBySanone(id);
    obj().localPosition = {0, 3000, 0};
    state_ = State::hidden;
    // The state is already hidden here; otherwise an offer opened from this call would only be
    // queued again.
    if (queued_ > 0) {
      --queued_;
      if (UIManager* ui = battle::ui()) ui->delaySHowSOne();
    }
  });
}
