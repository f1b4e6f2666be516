/*
 * Writes the card state of a running battle into a JSON object owned by the caller: the hand
 * first, then the card row or the build bar if the round's mod matches, and the bonus offer last.
 * It stops early when UIManager or sanOneMgr is missing, so the keys from that point on are absent
 * rather than empty.
 */
#include "cards/card_dump.h"

#include "battle/director/battle_access.h"
#include "battle/hud/UIManager.h"
#include "cards/BuidUIMgr.h"
#include "cards/CardMager.h"
#include "cards/Card_Drag2.h"
#include "cards/buidDrag.h"
#include "cards/sanOneMgr.h"
#include "data/SingtonData.h"
#include "engine/object.h"

namespace cards {

void dumpInto(plat::Json& b) {
  UIManager* ui = battle::ui();
  if (!ui) return;
  plat::Json hand = plat::Json::array();
  const int ids[3] = {ui->CardID_1, ui->CardID_2, ui->CardID_3};
  const UIManager::ObjRef* slots[3] = {&ui->bingCard_1, &ui->bingCard_2, &ui->bingCard_3};
  // Slot i + 1 reads overlay 4 + i, so slots 1, 2 and 3 use overlays 4, 5 and 6. The slot number
  // is stored because hidden slots are skipped and the array index does not tell it.
  for (int i = 0; i < 3; ++i) {
    const eng::SceneObject* o = slots[i]->get();
    if (!o || !o->activeInHierarchy()) continue;  // only the slots shown
    hand.push_back({{"slot", i + 1}, {"id", ids[i]}, {"fill", ui->overlayFill(4 + i)}});
  }
  b["cards"] = std::move(hand);
  b["drawPile"] = ui->chouList.size();
  b["selRank"] = ui->Sel_rank;
  b["armed"] = ui->ifClickCard;
  b["cardTower"] = ui->cardTa ? ui->cardTa->name : std::string();

  const GameData::RoundMod mod = SingtonData::getInstance().roundMod;
  // An existing panel is not enough, the round's mod must be kapai too. Readers have to accept a
  // dump without cardRow, and likewise one without buildBar.
  if (CardMager* row = ui->panalCard6 ? ui->panalCard6->get<CardMager>() : nullptr;
      row && mod == GameData::RoundMod::kapai) {
    plat::Json a = plat::Json::array();
    for (auto& c : row->card_drag)
      if (const Card_Drag2* d = c.get())
        a.push_back({{"slot", d->which}, {"id", d->cardID}, {"rank", d->rank}, {"step", d->step},
                     {"wait", d->waitTime}});
    b["cardRow"] = std::move(a);
    b["cardRowArmed"] = row->ifClickCard;
  }
  if (BuidUIMgr* bar = ui->panalCard5 ? ui->panalCard5->get<BuidUIMgr>() : nullptr;
      bar && mod == GameData::RoundMod::fangxian) {
    plat::Json a = plat::Json::array();
    // Empty handles and objects without a buidDrag are skipped, so the array can be shorter than
    // the bar's list.
    for (auto& o : bar->lsBdBtnOn)
      if (const buidDrag* d = o ? o->get<buidDrag>() : nullptr)
        a.push_back({{"id", d->id}, {"stock", d->stock()}, {"selected", d->ifSel},
                     {"covered", d->noShow && d->noShow->activeInHierarchy()}});
    b["buildBar"] = std::move(a);
  }

  eng::SceneObject* panel = ui->sanOneUI.get();
  sanOneMgr* m = panel ? panel->get<sanOneMgr>() : nullptr;
  if (!m) return;
  const bool open = m->state() == sanOneMgr::State::shown || m->state() == sanOneMgr::State::paused;
  // Null marks an offer that is not on screen; a paused one still counts as open and lists its
  // entries.
  b["offer"] = open ? plat::Json(m->lsThisSan) : plat::Json(nullptr);
  b["bonuses"] = m->lsTaken;
  plat::Json skills = plat::Json::array();
  for (auto& s : m->lsSelSkill) skills.push_back({{"type", s.type}, {"lv", s.lv}});
  b["crystalSkills"] = std::move(skills);
}

}  // namespace cards
