/*
 * Turns a bonus id into the card's pictures and texts, and passes a tap with that id to the
 * sanOneMgr on the parent object. initById has to run before a tap, since soID starts at 0.
 */
#include "cards/soBean.h"

#include "battle/director/battle_access.h"
#include "cards/sanOneMgr.h"
#include "data/SingtonData.h"
#include "engine/ui.h"

namespace {
using ST = GameData::SanOneType;
const char* groupName(ST t) { return t == ST::gong ? "gong" : t == ST::fang ? "fang" : "fu"; }
}  // namespace

const char* soBean::titleSprite(ST t) {
  return t == ST::gong ? "三选一/攻击_获得" : t == ST::fang ? "三选一/防御_获得" : "三选一/辅助_获得";
}
const char* soBean::iconSprite(ST t) {
  return t == ST::gong ? "三选一/攻击图标" : t == ST::fang ? "三选一/防守图标" : "三选一/辅助图标";
}

sanOneMgr* soBean::smr() { return obj().parent() ? obj().parent()->get<sanOneMgr>() : nullptr; }

void soBean::initById(int id) {
  soID = id;
  const int h = id / 100;
  // The hundreds give the group: 203 / 100 is 2, so fang. Other values leave soType as it was.
  if (h == 1) soType = ST::gong;
  else if (h == 2) soType = ST::fang;
  else if (h == 3) soType = ST::fu;
  SingtonData* d = battle::data();
  const std::string name = d ? d->getSanOneData(id, GameData::zd_name) : std::string();
  const std::string show = d ? d->getSanOneData(id, "show") : std::string();
  if (eng::SceneObject* t = titil.get()) {
    if (auto* im = t->get<eng::Image>()) im->sprite = titleSprite(soType);
    for (eng::SceneObject* ch : t->children()) {
      auto* text = ch->get<eng::Text>();
      if (!text) continue;
      // Of the title's text children only the one named after the group is shown; children without
      // a text are left alone.
      const bool mine = ch->name == groupName(soType);
      ch->setActive(mine);
      if (mine) text->text = name;
    }
  }
  if (auto* im = logo ? logo->get<eng::Image>() : nullptr) im->sprite = iconSprite(soType);
  if (auto* text = herShow ? herShow->get<eng::Text>() : nullptr) text->text = show;
}

void soBean::clThis() {
  if (sanOneMgr* m = smr()) m->handClick(soID);
}
