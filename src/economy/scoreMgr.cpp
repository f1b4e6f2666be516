/*
 * Recounts the achievements that follow from the player's current state, then draws the rows.
 * start works out the row positions and calls doInit, which recounts first so that the rows show
 * fresh numbers. Rows raise ifshowTan while they are drawn, and rankAllBeans passes the result on
 * to the badge.
 */
#include "economy/scoreMgr.h"

#include "data/SingtonData.h"
#include "economy/JobMgr.h"
#include "economy/scoreBean.h"
#include "menu/badges.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace {
using HT = GameData::HeroType;
// The same heroes as kTen without Cike; the unlock and level counts use this list, the skill and
// relic counts use kTen.
const HT kNine[] = {HT::Qishi, HT::Tianlong, HT::Dilong, HT::Fashi, HT::Jujishou,
                    HT::Tiejuren, HT::Yuangu, HT::Zhongjian, HT::Guiwu};
const HT kTen[] = {HT::Qishi, HT::Tianlong, HT::Dilong, HT::Fashi, HT::Jujishou, HT::Tiejuren,
                   HT::Yuangu, HT::Zhongjian, HT::Cike, HT::Guiwu};

// Resets each id, then reports progress once per item found. Three unlocked heroes, for example,
// mean one upScoreDtO and three upScoreDt calls for each of 1, 2 and 3. The reset keeps repeated
// refreshes from adding up.
void recount(SingtonData& sd, std::initializer_list<int> ids, int times) {
  for (int id : ids) sd.upScoreDtO(id);
  for (int i = 0; i < times; ++i)
    for (int id : ids) sd.upScoreDt(id);
}
}  // namespace

void scoreMgr::upHerLock(SingtonData& sd) {
  int n = 0;
  for (HT h : kNine) n += sd.s_dataObj(h).unLock ? 1 : 0;
  recount(sd, {1, 2, 3}, n);
}

void scoreMgr::upCardLock(SingtonData& sd) {
  int n = 0;
  for (int id = 1; id <= 19; ++id) n += sd.sCardObj(id).lv >= 1 ? 1 : 0;
  recount(sd, {4, 5, 6}, n);
}

void scoreMgr::upHerLv(SingtonData& sd) {
  int n = 0;
  for (HT h : kNine) n += sd.s_dataObj(h).hero_lv >= 100 ? 1 : 0;
  recount(sd, {7, 8}, n);
}

// A hero counts only when all three skills are at level 7.
void scoreMgr::upHerSk(SingtonData& sd) {
  int n = 0;
  for (HT h : kTen) {
    auto& m = sd.s_dataObj(h);
    n += (m.skill_1_lv == 7 && m.skill_2_lv == 7 && m.skill_3_lv == 7) ? 1 : 0;
  }
  recount(sd, {11, 12}, n);
}

void scoreMgr::upHerSts(SingtonData& sd) {
  int n = 0;
  for (HT h : kTen) n += sd.s_dataObj(h).sts_lv >= 6 ? 1 : 0;  // 6 is the relic's top level
  recount(sd, {13, 14}, n);
}

void scoreMgr::upCardLv(SingtonData& sd) {
  int n = 0;
  for (int id = 1; id <= 19; ++id) n += sd.sCardObj(id).lv >= 100 ? 1 : 0;
  recount(sd, {15, 16, 17}, n);
}

void scoreMgr::upRoundlock(SingtonData& sd) {
  const SaveData& s = sd.mysaveData;
  if (s.ifPassCom_1) sd.upScoreDt(18);
  // Index 24 is round 25, the chapter's last; the size test comes first because a shorter list has
  // no such entry.
  if (s.unlock_sc1_lv2.size() >= 25 && s.unlock_sc1_lv2[24] == 2) sd.upScoreDt(20);
  if (s.unlock_sc1_lv3.size() >= 25 && s.unlock_sc1_lv3[24] == 2) sd.upScoreDt(22);
  // Chapter 2 the same way, by its last round, 35.
  if (s.ifPassCom_2) sd.upScoreDt(19);
  if (s.unlock_sc2_lv2.size() >= 35 && s.unlock_sc2_lv2[34] == 2) sd.upScoreDt(21);
  if (s.unlock_sc2_lv3.size() >= 35 && s.unlock_sc2_lv3[34] == 2) sd.upScoreDt(23);
}

void scoreMgr::recountAll(SingtonData& sd) {
  upHerLock(sd);
  upCardLock(sd);
  upHerLv(sd);
  upHerSk(sd);
  upHerSts(sd);
  upCardLv(sd);
  // Otherwise nothing would ever reach the three chapter achievements.
  upRoundlock(sd);
}

void scoreMgr::start() {
  delLong = 85;
  lsPos = JobMgr::slots(baseLeft ? baseLeft->localPosition : eng::Vec3{},
                        baseRight ? baseRight->localPosition : eng::Vec3{}, delLong, 28);
  // Set only after lsPos is filled, because rankAllBeans returns at once without it.
  built_ = true;
  if (showGet) showGet->setActive(false);
  doInit();
}

void scoreMgr::doInit() {
  // Cleared before the redraw, since rows only ever set it to true; otherwise the badge would stay
  // on after the last collection.
  ifshowTan = false;
  recountAll(SingtonData::getInstance());
  rankAllBeans();
}

void scoreMgr::rankAllBeans() {
  if (!built_) return;
  auto& ls = SingtonData::getInstance().mysaveData.lsScore;
  for (size_t i = 0; i < lsBeans.size(); ++i) {
    scoreBean* b = lsBeans[i].get();
    // A missing row, or one beyond the saved list, is skipped and the others are still drawn.
    if (!b || i >= ls.size()) continue;
    b->index = int(i);
    b->initByData(ls[i]);
    if (i < lsPos.size()) b->obj().localPosition = lsPos[i];
  }
  badges::set(9, ifshowTan);
}

void scoreMgr::showGetUI(int zuan) {
  if (auto* g = showGet.get()) {
    g->setActive(true);
    // Back to full size first, so the punch starts from the same scale each time the panel opens.
    g->localScale = {1, 1, 1};
    eng::tw::punchScale(g, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
  }
  if (auto* t = drop1 ? drop1->getInChildren<eng::Text>(true) : nullptr) t->text = "x" + std::to_string(zuan);
  if (drop1) drop1->setActive(false);
  // The prize icon is hidden above and pops in 0.2 s after the panel.
  delay(0.2f, [this] {
    if (auto* d = drop1.get()) {
      d->setActive(true);
      d->localScale = {0.8f, 0.8f, 0.8f};
      eng::tw::punchScale(d, {0.08f, 0.08f, 0.08f}, 0.3f, 10, 1);
    }
  });
}

void scoreMgr::closeGet() {
  if (showGet) showGet->setActive(false);
}
