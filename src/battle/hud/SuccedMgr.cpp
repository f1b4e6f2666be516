/*
 * Pays out the battle's drop list and reveals it. On a victory doShow grants gold and diamonds
 * first, fills and hides the three cells, schedules their staggered reveals, and grants the
 * special drop last, if it was won. getGood turns a record's goods id into a change of the save
 * data and saves after each record, so no grant waits for the animations.
 */
#include "battle/hud/SuccedMgr.h"

#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "economy/shop_look.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "platform/saturate.h"

namespace {
std::string dropName(const goodData& gd) {
  switch (gd.goodId) {
    case 15: return CommonSet::getCaiName(gd.secId);
    case 16: return "幸运币";
    default: return shop::boxLook(gd).name;
  }
}
void setImage(const eng::Ref<eng::SceneObject>& o, const std::string& sprite) {
  if (auto* im = o ? o->get<eng::Image>() : nullptr) im->sprite = sprite;
}
void setText(const eng::Ref<eng::SceneObject>& o, const std::string& s) {
  if (auto* t = o ? o->getInChildren<eng::Text>(true) : nullptr) t->text = s;
}
// The caption under a drop's count, so the result says what each icon is.
void setName(const eng::Ref<eng::SceneObject>& o, const std::string& s) {
  eng::SceneObject* n = o ? o->find("name") : nullptr;
  if (auto* t = n ? n->get<eng::Text>() : nullptr) t->text = s;
}
void show(const eng::Ref<eng::SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace

void SuccedMgr::start() { sington = &SingtonData::getInstance(); }

void SuccedMgr::doShow(bool sucess) {
  // Fetched again here, so the dialog works even if start has not run yet.
  sington = &SingtonData::getInstance();
  if (!sucess) {
    show(dropNode, false);
    return;
  }
  // A local copy: sp, gold and zuan point into it and stay valid while getGood changes the shared
  // data.
  const std::vector<goodData> drops = sington->lsDrop;
  // Entry 0 is the special drop, 1 gold, 2 diamonds: a short list grants what
  // it holds, entries past the third are not drops of the battle.
  const goodData* sp = drops.size() > 0 ? &drops[0] : nullptr;
  const goodData* gold = drops.size() > 1 ? &drops[1] : nullptr;
  const goodData* zuan = drops.size() > 2 ? &drops[2] : nullptr;
  show(dropNode, true);
  if (gold) getGood(*gold);
  if (zuan) getGood(*zuan);

  // Stays true for every special drop that is not rolled, so those are shown and granted whenever
  // the list has an entry 0.
  bool won = sp != nullptr;
  if (sp) switch (sp->goodId) {
      case 3: setImage(drop1, GameData::uiPos_coin_skTone); break;
      case 16: setImage(drop1, GameData::uiPos_coin_lucky); break;
      case 4: setImage(drop1, GameData::uiPos_coin_crystl); break;
      case 5: setImage(drop1, CommonSet::getHerCard(sp->secId)); break;
      case 6: setImage(drop1, CommonSet::getCdSpLogo(sp->secId)); break;
      case 7:
      case 15:
        // Only ids 7 and 15 are rolled against perc. A failed roll leaves drop1 hidden and returns
        // before its grant.
        won = CommonSet::getRandInt(0, 100) <= sp->perc;
        if (won)
          setImage(drop1, sp->goodId == 7 ? CommonSet::getEquipLogo(sp->secId) : CommonSet::getCaiLogo(sp->secId));
        break;
      default: break;
    }
  // All three cells start hidden; delShow brings back those in use, at 0.2, 0.4 and 0.6 seconds.
  show(drop1, false);
  show(drop2, false);
  show(drop3, false);
  if (gold) {
    setName(drop2, shop::boxLook(*gold).name);
    setText(drop2, std::to_string(gold->count));
    delShow(0.2f, drop2);
  }
  if (zuan) {
    setName(drop3, shop::boxLook(*zuan).name);
    setText(drop3, std::to_string(zuan->count));
    delShow(0.4f, drop3);
  }
  if (!won) return;
  setText(drop1, "x" + std::to_string(sp->count));
  setName(drop1, dropName(*sp));
  delShow(0.6f, drop1);
  getGood(*sp);
}

void SuccedMgr::getGood(const goodData& gd) {
  sington = &SingtonData::getInstance();
  SaveData& sv = sington->mysaveData;
  switch (gd.goodId) {
    case 1: sv.setGold(gd.count); break;
    case 2: sv.setZuan(gd.count); break;
    case 3: sv.setSkup(gd.count); break;
    case 4: sv.crystlNum = plat::satAdd(sv.crystlNum, gd.count); break;
    case 5: {
      // A reference into the shared data, so the saturated sum is written straight back.
      int& medals = sington->s_dataObj(CommonSet::getHt(gd.secId)).card_num;
      medals = plat::satAdd(medals, gd.count);
      break;
    }
    // Records with secId 17 are credited to card object 12; other ids are used as they are.
    case 6: sington->sCardObj(gd.secId == 17 ? 12 : gd.secId).setSpAdd(gd.count); break;
    case 7: case 8: case 9: case 10: case 11: case 12: CommonSet::setEquipSataAdd(gd.secId, gd.count); break;
    case 15: CommonSet::setCaidSata(gd.secId, plat::satAdd(CommonSet::getCaidSata(gd.secId), 1)); break;
    case 16: sv.luckGold = plat::satAdd(sv.luckGold, gd.count); break;
    default: break;
  }
  sington->SaveMyData();
}

void SuccedMgr::delShow(float tm, eng::Ref<eng::SceneObject> gd) {
  // The reference is captured by value and tested again when the delay ends, because the cell may
  // be gone by then.
  delay(tm, [gd] {
    if (!gd) return;
    gd->setActive(true);
    // The cells are built at the size they show; the bounce is about a third of it.
    gd->localScale = {1, 1, 1};
    eng::tw::punchScale(gd.get(), {0.3f, 0.3f, 0.3f}, 0.3f, 10, 1);
  });
}
