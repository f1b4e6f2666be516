/*
 * Chains the card screen's tutorial: each handler performs one menu action, hides its own step and
 * shows the next. PanelCardSteps holds the recruit sequence, while its two subclasses supply the
 * top-up amounts and choose which build dialog opens. PanelNe48 closes the chain, clearing
 * ifTchNe4 as soon as it is shown and then leading back to round 4.
 */
#include "tutorial/PanelNe4.h"

#include "data/GameData.h"
#include "data/SingtonData.h"
#include "menu/CardBean.h"
#include "menu/CardMgr.h"
#include "menu/UISetting.h"

namespace {
// Null when the reference is empty or its object has no UISetting, so callers test the result.
UISetting* menuOf(const eng::Ref<eng::SceneObject>& cavas) { return cavas ? cavas->get<UISetting>() : nullptr; }
}  // namespace

void PanelNe4_1::setUp() {
  beginLine(GameData::techNe10, teach::Clock::game, 0.08f);
  // Ring, hand and button stay hidden until endOfLine, so nothing invites a tap while the line
  // types.
  show(quan, false);
  show(shou, false);
  show(btnGo, false);
}

void PanelNe4_1::endOfLine() {
  lineTyped();
  show(quan);
  show(shou);
  show(btnGo);
}

void PanelNe4_1::clQuan() {
  if (step != 2) return;
  show(tchNe4_2);
  hideSelf();
  if (UISetting* u = menuOf(cavas)) u->mainKapaiClick();
  if (warcfg) warcfg->setPosition({0, 2000, 0});  // out of view until round 4 opens again
}

CardBean* PanelCardSteps::tile() const { return selTile ? selTile->get<CardBean>() : nullptr; }

void PanelCardSteps::clQuan() {
  SaveData& sv = data().mysaveData;
  // A balance equal to the threshold counts as too low. With goldAtLeast 450 and setGoldTo, 300
  // becomes 450 while 451 is left alone; without setGoldTo the amount is added instead.
  if (sv.getGold() <= goldAtLeast) {
    if (setGoldTo)
      sv.setGold(goldAtLeast, true);
    else
      sv.setGold(goldAtLeast);
    data().SaveMyData();
  }
  if (CardBean* b = tile()) b->onClickDown();
  show(stBuild);
  hideSelf();
}

void PanelCardSteps::clBuild() {
  SaveData& sv = data().mysaveData;
  // Topped up already here, two steps before clNow, so the amount is there when finishing at once
  // is offered.
  if (sv.getZuan() <= zuanAtLeast) {
    sv.setZuan(zuanAtLeast);
    data().SaveMyData();
  }
  if (CardBean* b = tile()) openBuild(*b);
  show(stBuild, false);
  show(stConfirm);
}

void PanelCardSteps::clConfirm() {
  if (auto* m = cardMgr ? cardMgr->get<CardMgr>() : nullptr) m->btnCfmBuid();
  show(stConfirm, false);
  show(stNow);
}

void PanelCardSteps::clNow() {
  if (CardBean* b = tile()) b->clBuidNow();
  show(stNow, false);
  show(stNowYes);
}

void PanelCardSteps::clNowYes() {
  if (auto* m = cardMgr ? cardMgr->get<CardMgr>() : nullptr) m->clBuidYes();
  show(stNowYes, false);
  show(stNext);
}

void PanelNe4_2::setUp() {
  beginLine(GameData::techNe11, teach::Clock::frames, 0.08f);
  // Set before a ring can be tapped, since clQuan and clBuild compare against these and the
  // defaults of 0 would grant nothing.
  goldAtLeast = 450, setGoldTo = true, zuanAtLeast = 30;
}
void PanelNe4_2::openBuild(CardBean& b) { b.clBuidTch1(); }

void PanelTchNe45::setUp() {
  beginLine(GameData::techNe18, teach::Clock::frames, 0.08f);
  goldAtLeast = 500, setGoldTo = false, zuanAtLeast = 40;
}
void PanelTchNe45::openBuild(CardBean& b) { b.clBuidTch12(); }

void PanelTchNe44::setUp() { beginLine(GameData::techNe17, teach::Clock::frames, 0.08f); }

void PanelNe48::setUp() {
  beginLine(GameData::techNe19, teach::Clock::frames, 0.08f);
  // Shown means done: a quit from here on does not bring the card chain back.
  data().mysaveData.ifTchNe4 = false;
  data().SaveMyData();
  show(quan, false);
  show(shou, false);
}

void PanelNe48::endOfLine() {
  lineTyped();
  show(quan);
  show(shou);
}

void PanelNe48::clQuan() {
  UISetting* u = menuOf(cavas);
  if (u) u->minorChaKapai();
  show(TchNe49);
  hideSelf();
  if (u && u->rdAll_sc1) u->rdAll_sc1->localPosition = {0, 0, 0};
}

void PanelNe48::clRound() {
  show(TchNe49, false);
  data().mysaveData.ifTchNe4 = false;
  if (UISetting* u = menuOf(cavas)) u->ACl_Sc1_Rd(4);
}
