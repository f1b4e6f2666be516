// WarConfig: the start button, the sweep and the ticket video.
#include "battle/effects/AudioManager.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "data/scene_names.h"
#include "economy/gomore.h"
#include "economy/goods.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "menu/SelBuidMgr.h"
#include "menu/WarConfig.h"
#include "menu/war_ui.h"
#include "menu/war_rules.h"
#include "platform/saturate.h"

using RM = GameData::RoundMod;

using war_ui::act;
using war_ui::setSprite;
using war_ui::setText;

namespace {
// Returns a pointer into the save record, so writing through it changes the saved state. It checks
// the round but not the scene: round 2 of scene 1 also yields a pointer, and callers must test for
// scene 9 before using the value as a challenge state.
int* challengeState(SaveData& s, int round) {
  int* st[4] = {&s.stateTz1, &s.stateTz2, &s.stateTz3, &s.stateTz4};
  return round >= 1 && round <= 4 ? st[round - 1] : nullptr;
}
// The item's icon; false for a goods id the preview does not know.
bool itemIcon(const goodData& g, bool challenge, std::string& icon) {
  switch (g.goodId) {
    case 3: icon = GameData::uiPos_coin_skTone; return true;
    case 4: icon = GameData::uiPos_coin_crystl; return true;
    case 16: icon = GameData::uiPos_coin_lucky; return true;
    // The challenge preview passes -1 in place of the randomly drawn id; the sweep result calls
    // with false and so shows the card really drawn.
    case 5: icon = CommonSet::getHerCard(challenge ? -1 : g.secId); return true;
    case 6: icon = CommonSet::getCdSpLogo(challenge ? -1 : g.secId); return true;
    case 7: icon = CommonSet::getEquipLogo(g.secId); return true;
    case 15: icon = CommonSet::getCaiLogo(g.secId); return true;
    default: return false;
  }
}
}  // namespace

// Normal and challenges go by the shared flag, while hard and hell go by the round's entry in
// their own list. Only state 1 counts there: 0 (closed), 2 (cleared) and a round past the list all
// give false.
bool WarConfig::firstClear() const {
  SingtonData& sd = SingtonData::getInstance();
  const int deg = int(sd.degree);
  if (deg == 0 || sd.sceneNum == 9) return sd.ifGameNew;
  const SaveData& sv = sd.mysaveData;
  const bool s1 = sd.sceneNum == 1;
  const auto& list = deg == 1 ? (s1 ? sv.unlock_sc1_lv2 : sv.unlock_sc2_lv2) : (s1 ? sv.unlock_sc1_lv3 : sv.unlock_sc2_lv3);
  const int r = sd.roundNum;
  return r >= 1 && size_t(r) <= list.size() && list[size_t(r - 1)] == 1;
}

void WarConfig::upDropBylv() {
  SingtonData& sd = SingtonData::getInstance();
  // setLsDrop gets the plain normal flag because it looks up hard and hell itself, whereas upSao
  // needs the answer for the chosen difficulty. The list must be rebuilt before setDrop draws it.
  setLsDrop(sd.ifGameNew, int(sd.degree));
  setDrop();
  upSao(firstClear());
}

void WarConfig::setDrop() {
  SingtonData& sd = SingtonData::getInstance();
  const auto& ls = sd.lsDrop;
  // An empty list shows nothing rather than a stale preview.
  act(dropFirst, !ls.empty());
  act(dropGold, ls.size() > 1);
  act(dropZuan, ls.size() > 2);
  if (ls.empty()) return;
  const goodData& g = ls[0];
  std::string icon;
  if (itemIcon(g, sd.sceneNum == 9, icon)) {
    setSprite(dropFirst, icon);
    // Goods 7 and 15 are the ones setLsDrop builds with a percentage; for the rest the chance line
    // is hidden.
    const bool chance = g.goodId == 7 || g.goodId == 15;
    act(txtPer, chance);
    if (chance) setText(txtPer, "掉率" + std::to_string(g.perc) + "%");
    setText(txtNum, "x" + std::to_string(g.count));
  } else {
    // Nothing to show for this goods id: no stale icon or count.
    act(dropFirst, false);
    act(txtPer, false);
    setText(txtNum, "");
  }
  if (ls.size() > 1) setText(dropGold, "x" + std::to_string(ls[1].count));
  if (ls.size() > 2) setText(dropZuan, "x" + std::to_string(ls[2].count));
}

void WarConfig::upSao(bool ifNew) {
  SingtonData& sd = SingtonData::getInstance();
  int* st = challengeState(sd.mysaveData, sd.roundNum);
  const int state = sd.sceneNum == 9 && st ? *st : 0;
  const menu::StartLook l = menu::startLook(sd.sceneNum, ifNew, state, sd.mysaveData.saoNum);
  // With no change reported, ifSaod and the labels keep their earlier values.
  if (!l.changed) return;
  ifSaod = l.sweep;
  act(txtSaod, l.showTickets);
  act(txtStart, !l.showTickets);
  setText(txtStart, l.label);
  setText(txtSaoNum, "扫荡券 " + std::to_string(sd.mysaveData.saoNum));
}

void WarConfig::mainBattleClick() {
  SingtonData& sd = SingtonData::getInstance();
  sound(30);
  int* st = challengeState(sd.mysaveData, sd.roundNum);
  const bool cardRound = sd.roundMod == RM::kapai;
  // The building loadout is collected afresh at each start, so one from an earlier battle does not
  // linger; a sweep fights no battle and skips this.
  if (sd.roundMod == RM::fangxian && !ifSaod) {
    sd.lsBdCfg.clear();
    if (auto* m = selBuid ? selBuid->get<SelBuidMgr>() : nullptr) m->setBdCfg(sd.lsBdCfg);
  }
  const menu::StartAct a =
      menu::startDecision(ifSaod, sd.sceneNum, st ? *st : 0, sd.mysaveData.lsUnlockHero.size(),
                          sd.mysaveData.lsHandHeroCfg, cardRound);
  switch (a) {
    case menu::StartAct::Nothing: return;
    case menu::StartAct::Sweep:
      sd.upJobFishData(12);
      showGetUI();
      return;
    case menu::StartAct::HeroHint: act(tipCfgHero, true); return;
    case menu::StartAct::CardBattle: eng::world().loadScene(scenes::kBattleScene); return;
    case menu::StartAct::Battle: break;
  }
  // Only a normal battle gets this far. Its bookkeeping is saved before the battle scene is
  // loaded.
  sd.mysaveData.LaseRoundNum = sd.roundNum;
  sd.upJobFishData(1);
  if (sd.sceneNum == 9) sd.upJobFishData(11);  // a daily challenge taken on
  sd.SaveMyData();
  eng::world().loadScene(scenes::kBattleScene);
}

void WarConfig::grantGood(const goodData& gd) { goods::grant(gd); }

bool WarConfig::showGetUI() {
  SingtonData& sd = SingtonData::getInstance();
  SaveData& sv = sd.mysaveData;
  // Spend first: the ticket or the challenge's run.
  if (sd.sceneNum == 9) {
    int* st = challengeState(sv, sd.roundNum);
    // State 3 is the one that may be swept. Moving it to 4 before granting means a second tap
    // finds 4 and returns without paying again.
    if (!st || *st != 3) return false;
    *st = 4;
  } else {
    // A first clear must be fought, so it is refused here too, before a ticket is taken.
    if (sv.saoNum <= 0 || firstClear()) return false;
    --sv.saoNum;
  }
  // A copy, so that sp and the counts below stay valid even if the shared list is rebuilt while
  // the drops are granted.
  const auto drops = sd.lsDrop;
  bool won = false;
  act(showGet, true);
  if (drops.size() == 3) {
    grantGood(drops[1]);
    grantGood(drops[2]);
    const goodData& sp = drops[0];
    const bool chance = sp.goodId == 7 || sp.goodId == 15;
    // Only the chance goods draw a number; the others pass 0.
    won = menu::sweepItemWon(sp, chance ? CommonSet::getRandInt(0, 100) : 0);
    std::string icon;
    if (won && itemIcon(sp, false, icon)) setSprite(drop1, icon);
    setText(drop2, std::to_string(drops[1].count));  // gold and diamonds as plain numbers
    setText(drop3, std::to_string(drops[2].count));
    // All three are hidden first and then appear in turn at 0.2, 0.4 and 0.6 seconds. When the
    // item is not won, drop1 stays hidden.
    act(drop1, false), act(drop2, false), act(drop3, false);
    delShow(0.2f, drop2);
    delShow(0.4f, drop3);
    if (won) {
      setText(drop1, "x" + std::to_string(sp.count));
      delShow(0.6f, drop1);
      grantGood(sp);
    }
  }
  sd.SaveMyData();  // the whole sweep at once
  // A challenge's state has just changed, so its button is always refreshed. Elsewhere the ticket
  // count is enough until the last ticket goes: from 2 to 1 only the number changes, from 1 to 0
  // the button is worked out again.
  if (sd.sceneNum == 9) {
    upSao(false);
  } else {
    setText(txtSaoNum, "扫荡券 " + std::to_string(sv.saoNum));
    if (sv.saoNum <= 0) upSao(false);
  }
  return won;
}

void WarConfig::delShow(float tm, ObjRef o) {
  // The reference is captured by value because the parameter is gone when the delay ends, and it
  // is tested again at that moment.
  delay(tm, [o] {
    if (!o) return;
    o->setActive(true);
    o->localScale = {0.7f, 0.7f, 0.7f};
    eng::tw::punchScale(o.get(), {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
  });
}

void WarConfig::clSaoVedio() {
  SingtonData& sd = SingtonData::getInstance();
  sound(26);
  if (!sd.mysaveData.canSaoVedio) return;
  // With noAds set, the tickets come at once without a video; otherwise nothing is granted here,
  // and canSaoVedio stays set until rewardSaoVedio runs.
  if (sd.mysaveData.noAds) {
    rewardSaoVedio();
    return;
  }
  if (auto* g = gomore::Instance.get(); g && g->videoReady()) {
    g->showExVedio(1);
    sd.SaveMyData();
  }
}

void WarConfig::rewardSaoVedio() {
  SingtonData& sd = SingtonData::getInstance();
  if (!sd.mysaveData.canSaoVedio) return;  // once a day
  // Cleared before the tickets are added, so a repeated reward call stops at the check above.
  sd.mysaveData.canSaoVedio = false;
  act(btnSaoVedio, false);
  sd.mysaveData.saoNum = plat::satAdd(sd.mysaveData.saoNum, 5);
  // The real first-clear flag: a round never cleared is not swept.
  upSao(firstClear());
  setText(txtSaoNum, "扫荡券 " + std::to_string(sd.mysaveData.saoNum));
  sd.SaveMyData();
}
