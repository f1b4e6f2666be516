// WarConfig: opening the panel, the hero slots and pool, the card slots,
// the difficulty and closing.
#include <string>

#include "battle/effects/AudioManager.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "economy/UiTools.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "menu/UISetting.h"
#include "menu/WarConfig.h"
#include "menu/war_ui.h"
#include "menu/tiaozhan.h"
#include "menu/war_rules.h"
#include "platform/log.h"

using HT = GameData::HeroType;

// Position k pairs with entry k of lsLockHeroPool and lsHerShowLv, so a new order here needs the
// same order in both scene lists.
const std::array<HT, 8> WarConfig::kPool = {HT::Qishi, HT::Fashi,     HT::Jujishou, HT::Tiejuren,
                                            HT::Yuangu, HT::Guiwu, HT::Zhongjian, HT::Cike};

using war_ui::act;
using war_ui::setSprite;
using war_ui::setText;

namespace {
bool unlockedHero(const SaveData& s, HT t) {
  for (HT h : s.lsUnlockHero)
    if (h == t) return true;
  return false;
}
}  // namespace

void WarConfig::start() {
  act(btnSaoVedio, SingtonData::getInstance().mysaveData.canSaoVedio);
  // Reward type 1: five sweep tickets, on the panel the tools know.
  UiTools::setRewardHandler(1, [](UiTools& t) {
    if (auto* o = t.wcf.get())
      if (auto* w = o->get<WarConfig>()) w->rewardSaoVedio();
  });
}

void WarConfig::sound(int id) {
  if (auto* o = eng::world().findWithTag(GameData::tagAudio))
    if (auto* a = o->get<AudioManager>()) a->playEffct(id);
}

bool WarConfig::comBtnRd() {
  SingtonData& sd = SingtonData::getInstance();
  const int scene = sd.sceneNum, round = sd.roundNum;
  const int roundRow = scene * 1000 + round;
  // The row key is scene * 1000 + round, so scene 2, round 7 is row 2007. The check comes before
  // any state changes, so a false return leaves the panel and the shared round data as they were.
  if (!sd.roundDataDic.hasRow(std::to_string(roundRow))) {
    plat::logWarn("pre-battle panel: no round ", scene, "-", round, " in roundData");
    return false;
  }
  // The first-clear flag is kept across reInitGameData and put back, because setDegree below
  // reaches setLsDrop and firstClear, which both read it.
  const bool isNew = sd.ifGameNew;
  sd.reInitGameData(scene, round, sd.roundMod);
  sd.ifGameNew = isNew;
  UISetting::setShown(&obj(), true);
  obj().localPosition = {0, 0, 0};
  setText(guoguanTitle, CommonSet::getTitleMod(sd.roundMod));
  setText(guoguanText, CommonSet::getTxtMod(sd.roundMod));
  if (scene == 9 && round >= 1 && size_t(round) <= GameData::tzNames.size())
    setText(dayRd, "挑战：" + GameData::tzNames[size_t(round - 1)]);
  else if (scene == 1 || scene == 2)
    setText(dayRd, std::string(scene == 1 ? "远古神殿" : "熔岩神殿") + "   第" + std::to_string(round) + "天");

  // Slots and circles from the saved hand.
  const menu::SlotSetup s = menu::slotSetup(scene, round, sd.roundMod, sd.mysaveData.lsHandHeroCfg,
                                            sd.mysaveData.lsUnlockHero.size(), sd.mysaveData.unlock_sc1_lv1);
  // The shared loadout takes all three heroes of the setup and an empty spare place. wtHero_type
  // below differs for a slot that is not shown: it reads Nobody there.
  sd.ls_hero_WtOn = {s.loadout[0], s.loadout[1], s.loadout[2], HT::Nobody};
  sd.lockZhen1 = s.lockZhen[0], sd.lockZhen2 = s.lockZhen[1];
  sd.lockZhen3 = s.lockZhen[2], sd.lockZhen4 = s.lockZhen[3];
  for (size_t i = 0; i < 3; ++i) {
    wtHero_type[i] = s.shown[i] ? s.loadout[i] : HT::Nobody;
    act(wtHero[i], s.shown[i]);
    act(lockHero[i], s.locked[i]);
  }
  // Must follow the loop above: drawHeroes shows a level badge only on a slot that is already
  // active.
  drawHeroes();
  drawCards();
  // Round 1-2's tutorial asks for the mage in slot 2.
  const bool teachHero = scene == 1 && round == 2 && sd.mysaveData.ifTeachCfgHero;
  act(teachCfgHero, teachHero);
  act(teachCfgCard, false);
  // Comes after drawHeroes, which would otherwise paint over the plus picture, and overrides the
  // visibility and lock that the setup gave slot 2.
  if (teachHero) {
    act(wtHero[1], true);
    act(lockHero[1], false);
    setSprite(wtHero[1], GameData::logoPosAdd);
  }
  act(showHero, false);
  act(showBing, false);
  act(tipCfgHero, false);
  act(tipKapai, false);
  act(showGet, false);
  showTab(true);

  // Opens on normal each time. This call also builds the drop list and sets the start button, so
  // it needs the round data and the restored flag from above.
  setDegree(0);
  upLockDegre();
  act(sureUnlock, false);
  // Chapter 1 points once at the third hero slot when a third hero has come.
  const bool third = scene == 1 && sd.mysaveData.ifTchCfgHer3 && sd.getUnlockHeroNum() > 2;
  // The hint shows only in scene 1 with at least three heroes unlocked; clearing the flag right
  // after keeps it from showing at the next opening.
  act(teachCfgHero3, third);
  if (third) sd.mysaveData.ifTchCfgHer3 = false;  // saved with the next save
  return true;
}

void WarConfig::drawHeroes() {
  SingtonData& sd = SingtonData::getInstance();
  for (size_t i = 0; i < 3; ++i) {
    const HT t = wtHero_type[i];
    setSprite(wtHero[i], t == HT::Nobody ? GameData::logoPosAdd : CommonSet::getChHeroLogo(t));
    // An empty or hidden slot gets no badge; activeSelf looks at the slot's own switch, so the
    // result does not depend on whether the panel around it is shown yet.
    act(herLv[i], t != HT::Nobody && wtHero[i] && wtHero[i]->activeSelf());
    if (t != HT::Nobody) setText(herLv[i], "Lv." + std::to_string(sd.s_dataObj(t).hero_lv));
  }
  for (size_t k = 0; k < kPool.size(); ++k) {
    showPoolEntry(k, unlockedHero(sd.mysaveData, kPool[k]));
    if (k < lsHerShowLv.size()) setText(lsHerShowLv[k], "Lv." + std::to_string(sd.s_dataObj(kPool[k]).hero_lv));
  }
}

// The list holds the lock marks, not the portraits: the picture to change sits on the mark's
// parent. Both bounds are checked because the scene list may be shorter than kPool.
void WarConfig::showPoolEntry(size_t k, bool open) {
  if (k >= lsLockHeroPool.size() || k >= kPool.size()) return;
  act(lsLockHeroPool[k], !open);
  if (k < lsHerShowLv.size()) act(lsHerShowLv[k], open);
  if (eng::SceneObject* entry = lsLockHeroPool[k] ? lsLockHeroPool[k]->parent() : nullptr)
    if (auto* img = entry->get<eng::Image>()) img->sprite = open ? CommonSet::getChHeroLogo(kPool[k]) : GameData::posChan_nobody;
}

void WarConfig::cl_pos_hero(int slot) {
  whichHeroBtn = slot;
  act(showHero, true);
  act(showBing, false);
  sound(25);
  drawHeroes();
}

void WarConfig::cl_poolHero(int index) {
  sound(26);
  // Index 0 empties the tapped slot; Nobody therefore skips the unlock check below.
  const HT t = index == 0 ? HT::Nobody : CommonSet::getHt(index);
  act(showHero, false);
  // A locked hero cannot be picked, whatever the lock mark shows.
  if (t != HT::Nobody && !unlockedHero(SingtonData::getInstance().mysaveData, t)) return;
  upByHero(whichHeroBtn, t);
}

void WarConfig::chaHeroPanel() {
  act(showHero, false);
  sound(26);
}

// Keeps a hero in at most one slot by moving it rather than copying it. With Qishi, Fashi and an
// empty third slot, picking Qishi for slot 3 first empties slot 1 and then fills slot 3, giving
// Nobody, Fashi, Qishi. The hero that stood in the target slot is replaced, not swapped.
void WarConfig::upByHero(int slot, HT t) {
  SingtonData& sd = SingtonData::getInstance();
  if (t != HT::Nobody) {
    // The old place is emptied before the new one is written; the other way round, the search
    // could find the hero just placed and erase it.
    bool moved = false;
    for (auto& w : wtHero_type)
      if (!moved && w == t) w = HT::Nobody, moved = true;
    if (!moved && wtHero4_type == t) wtHero4_type = HT::Nobody;
  }
  if (slot >= 1 && slot <= 3)
    wtHero_type[size_t(slot - 1)] = t;
  else
    wtHero4_type = t;
  auto& hand = sd.mysaveData.lsHandHeroCfg;
  hand.resize(3, HT::Nobody);
  if (sd.ls_hero_WtOn.size() < 4) sd.ls_hero_WtOn.resize(4, HT::Nobody);
  // The panel's slots, the save record and the battle loadout must agree, so all three are written
  // in one step. Nothing goes to disk here: chaWc or the start button saves later. The spare
  // fourth place of the loadout is left alone.
  for (size_t i = 0; i < 3; ++i) sd.ls_hero_WtOn[i] = hand[i] = wtHero_type[i];
  drawHeroes();
}

void WarConfig::setDegree(int d) {
  SingtonData& sd = SingtonData::getInstance();
  // The degree is stored before upDropBylv runs, since the drops and the start button are both
  // worked out from it.
  sd.degree = GameData::EasyLv(d < 0 ? 0 : d > 2 ? 2 : d);
  act(btnCom, d != 0), act(btnComs, d == 0);
  act(btnNan, d != 1), act(btnNans, d == 1);
  act(btnDiyu, d != 2), act(btnDiyus, d == 2);
  upDropBylv();
}

void WarConfig::upLockDegre() {
  SingtonData& sd = SingtonData::getInstance();
  const menu::DegreeLocks l = menu::degreeLocks(sd.mysaveData, sd.sceneNum, sd.roundNum);
  act(lockNan, l.hard);
  act(lockDiyu, l.hell);
}

void WarConfig::chaTipsCfgHero() { act(tipCfgHero, false); }

void WarConfig::showTab(bool mode) {
  act(upMod, mode), act(upRewad, !mode);
  act(btnMod, !mode), act(btnMods, mode);
  act(btnRewd, mode), act(btnRewds, !mode);
}

void WarConfig::chaWc() {
  SingtonData& sd = SingtonData::getInstance();
  act(showHero, false);
  act(showBing, false);
  act(tipCfgHero, false);
  act(tipKapai, false);
  sound(26);
  UISetting::setShown(&obj(), false);
  obj().setPosition({-2100, 2100, 0});  // where the menu keeps its hidden panels
  // A challenge panel closes back onto the challenge page, which is set up again so that it can
  // show a state changed by a sweep.
  if (sd.sceneNum == 9)
    if (auto* o = eng::world().find("Canvas/tiaozhan"))
      if (auto* t = o->get<tiaozhan>()) t->doInit();
  sd.SaveMyData();
}

void WarConfig::chaTchCfgHer3() {
  act(teachCfgHero3, false);
  sound(26);
}
