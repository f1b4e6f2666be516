// UISetting: the round map. Chapter buttons, round nodes and the drawing of
// the strips by progress (the rules are in round_rules.h).
#include <algorithm>

#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "menu/UISetting.h"
#include "menu/WarConfig.h"
#include "menu/round_rules.h"
#include "menu/xianEff.h"

namespace {
void act(const UISetting::ObjRef& o, bool a) {
  if (o) o->setActive(a);
}
// An unset reference or an object without an image is skipped, so a partly filled map still draws.
void setSprite(const UISetting::ObjRef& o, const std::string& s) {
  if (auto* img = o ? o->get<eng::Image>() : nullptr) img->sprite = s;
}
}  // namespace

void UISetting::scene_btn_1() {
  // Set before drawing, because showUI_rd and adapPos choose the chapter's lists and strip by
  // sceneNum.
  sington->sceneNum = 1;
  act(scrol_sc1, true), act(scrol_sc2, false), act(scrol_sc3, false);
  showMap(true);
  showUI_rd();
  act(jiembg1, true), act(jiembg2, false);
  sound(25);
}

void UISetting::scene_btn_2() {
  sington->sceneNum = 2;
  act(scrol_sc2, true), act(scrol_sc1, false), act(scrol_sc3, false);
  showMap(true);
  act(jiembg2, true), act(jiembg1, false);
  showUI_rd();
  sound(25);
}

void UISetting::ACl_Sc1_Rd(int rd) { openRound(1, rd); }

void UISetting::ACl_Sc2_Rd(int rd) { openRound(2, rd); }

// Stores the chosen round in the shared data and hands over to WarConfig.
void UISetting::openRound(int chapter, int rd) {
  // A closed round, or one outside its chapter, changes nothing, not even
  // the chosen chapter and round.
  if (!menu::roundOpen(sington->mysaveData, chapter, rd)) return;
  sington->sceneNum = chapter;
  if (auto* w = warCfg ? warCfg->get<WarConfig>() : nullptr) wcf = w->ref<WarConfig>();
  const int cleared = chapter == 1 ? sington->mysaveData.unlock_sc1_lv1 : sington->mysaveData.unlock_sc2_lv1;
  sington->roundNum = rd;
  sington->roundMod = menu::roundMode(chapter, rd);
  // True only for the first uncleared round: with 4 cleared, round 5 is new and round 3 is a
  // replay.
  sington->ifGameNew = rd == cleared + 1;
  // Makes the next start() of the menu reopen the map.
  sington->ifBackRd = true;
  sound(25);
  // Comes last, so that WarConfig finds the chapter, round and mode already stored.
  if (auto* w = wcf.get()) w->comBtnRd();
}

void UISetting::showUI_rd() {
  if (!sington) return;
  if (sington->sceneNum == 1 || sington->sceneNum == 2) drawChapter(sington->sceneNum);
}

// mapLook decides how every node and line should look; the loops here only apply its answer to the
// chapter's objects. Each loop stops at the shorter of the two lists, so a map with fewer objects
// than rounds is drawn as far as it goes.
void UISetting::drawChapter(int ch) {
  const SaveData& s = sington->mysaveData;
  const bool c1 = ch == 1;
  auto& cry = c1 ? lsCry_sc1 : lsCry_sc2;
  auto& quan = c1 ? lsQuan_sc1 : lsQuan_sc2;
  auto& xian = c1 ? lsXian_sc1 : lsXian_sc2;
  const auto& kinds = c1 ? sington->lsMod_sc1 : sington->lsMod_sc2;
  const int rounds = menu::roundCount(ch);
  const bool shine = sington->ifShowXianEff;
  menu::MapLook m = menu::mapLook(rounds, c1 ? s.unlock_sc1_lv1 : s.unlock_sc2_lv1, c1 ? s.ifPassCom_1 : s.ifPassCom_2,
                                  c1 ? s.unlock_sc1_lv2 : s.unlock_sc2_lv2, c1 ? s.unlock_sc1_lv3 : s.unlock_sc2_lv3,
                                  shine);
  for (int i = 0; i < int(cry.size()) && i < rounds; ++i) {
    // A round without an entry in the kind list falls back to kind 0.
    const int kind = i < int(kinds.size()) ? kinds[size_t(i)] : 0;
    setSprite(cry[size_t(i)], m.iconLit[size_t(i)] ? CommonSet::cryLogo_on(kind) : CommonSet::cryLogo_off(kind));
    eng::SceneObject* icon = cry[size_t(i)].get();
    if (!icon) continue;
    // The first star shares its flag with the icon, so both light together; the other two follow
    // the second and third progress counters.
    const bool stars[3] = {m.iconLit[size_t(i)], m.hardStar[size_t(i)], m.hellStar[size_t(i)]};
    for (int k = 0; k < 3 && k < icon->childCount(); ++k)
      if (auto* img = icon->child(k)->get<eng::Image>())
        img->sprite = stars[k] ? GameData::cry_xing_on : GameData::cry_xing_off;
  }
  for (int i = 0; i < int(xian.size()) && i < int(m.lineLit.size()); ++i) {
    setSprite(xian[size_t(i)], m.lineLit[size_t(i)] ? GameData::cry_xian_on : GameData::cry_xian_off);
    // A line that is not full is drawn at half its length along y.
    if (auto* l = xian[size_t(i)].get()) l->localScale = {1, m.lineFull[size_t(i)] ? 1.0f : 0.5f, 1};
  }
  // m.ring counts from 1: a value of 5 switches on quan[4] and switches off the others, and 0
  // leaves none on.
  for (int i = 0; i < int(quan.size()); ++i) act(quan[size_t(i)], i + 1 == m.ring);
  if (m.shineLine > 0 && m.shineLine <= int(xian.size()) && m.shineLine < int(quan.size()) + 1) {
    if (auto* e = xian[size_t(m.shineLine - 1)] ? xian[size_t(m.shineLine - 1)]->get<xianEff>() : nullptr)
      e->startShine(4, quan[size_t(m.shineLine)]);
  }
  // The request is used up by one drawing, so later redraws do not repeat the shine. It was copied
  // into shine above, before mapLook needed it.
  if (shine) sington->ifShowXianEff = false;
  if (m.scroll) adapPos();
}

void UISetting::adapPos() {
  const ObjRef& strip = sington->sceneNum == 1 ? rdAll_sc1 : rdAll_sc2;
  if (!strip) return;
  // x is zero or negative as the strip moves left. With a view 1000 wide and a strip of 3000, the
  // limit below is -2000, so -2500 becomes -2000. A strip narrower than the view has the limit 0.
  float x = menu::stripX(sington->sceneNum == 1 ? 1 : 2, sington->mysaveData.LaseRoundNum);
  // Not past the strip's end, so the last rounds stay in view.
  if (auto* view = strip->parent()) x = std::max(x, std::min(0.0f, view->size.x - strip->size.x));
  strip->localPosition.x = x;
}
