#include "cards/card_dump.h"

#include "battle/director/battle_access.h"
#include "battle/hud/UIManager.h"
#include "cards/sanOneMgr.h"
#include "engine/object.h"

namespace cards {

void dumpInto(plat::Json& b) {
  UIManager* ui = battle::ui();
  if (!ui) return;
  plat::Json hand = plat::Json::array();
  const int ids[3] = {ui->CardID_1, ui->CardID_2, ui->CardID_3};
  const UIManager::ObjRef* slots[3] = {&ui->bingCard_1, &ui->bingCard_2, &ui->bingCard_3};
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

  eng::SceneObject* panel = ui->sanOneUI.get();
  sanOneMgr* m = panel ? panel->get<sanOneMgr>() : nullptr;
  if (!m) return;
  const bool open = m->state() == sanOneMgr::State::shown || m->state() == sanOneMgr::State::paused;
  b["offer"] = open ? plat::Json(m->lsThisSan) : plat::Json(nullptr);
  b["bonuses"] = m->lsTaken;
  plat::Json skills = plat::Json::array();
  for (auto& s : m->lsSelSkill) skills.push_back({{"type", s.type}, {"lv", s.lv}});
  b["crystalSkills"] = std::move(skills);
}

}  // namespace cards
