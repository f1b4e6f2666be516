/*
 * Ties the card screen together: it ticks the tiles' production, tracks the selected card, fills
 * the information panel and runs the dialogs. A tile reports a selection through clCard and a new
 * level through doByUp. It opens a dialog with showBuidCfm or showBuidNow, and the dialog's
 * confirm button calls back into that same tile. start queues doInit, which draws the tiles before
 * their red dots are combined into the badge.
 */
#include "menu/CardMgr.h"

#include <cmath>
#include <cstdio>

#include "battle/effects/AudioManager.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "economy/UiTools.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "menu/CardBean.h"
#include "menu/badges.h"

namespace {
void act(const CardMgr::ObjRef& o, bool on) {
  if (o) o->setActive(on);
}
void text(const CardMgr::ObjRef& o, const std::string& s) {
  if (auto* t = o ? o->getInChildren<eng::Text>(true) : nullptr) t->text = s;
}
void sprite(const CardMgr::ObjRef& o, const std::string& s, eng::Color c) {
  if (auto* i = o ? o->get<eng::Image>() : nullptr) i->sprite = s, i->color = c;
}
SingtonData& sd() { return SingtonData::getInstance(); }

// Shortest decimal with up to 15 significant digits (1, 1.1, 1.2 ...).
std::string shortest(double v, int digits) {
  char buf[40];
  for (int p = 1; p <= digits; ++p) {
    // 0.1 * 3 is not exactly 0.3 as a double, so no try up to 15 digits reads back equal, and the
    // print after the loop gives 0.3.
    std::snprintf(buf, sizeof buf, "%.*g", p, v);
    if (std::strtod(buf, nullptr) == v) return buf;
  }
  std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  return buf;
}
}  // namespace

// updateShow fills the panel rows by index, so vals there must keep this order.
const char* const CardMgr::kStatNames[CardMgr::kStats] = {"hp", "gong", "wf", "mf", "gsu", "spe", "tar",
                                                          "hp_ad", "gong_ad", "wf_ad", "mf_ad"};

CardBean* CardMgr::bean(int id) const {
  // Ids count from 1 and follow the order of lsCardBeans. Id 0, no selection, gives null, which
  // clCard relies on at the first selection.
  return (id >= 1 && id <= int(lsCardBeans.size())) ? lsCardBeans[size_t(id - 1)].get() : nullptr;
}

void CardMgr::sound(int id) {
  if (auto* o = eng::world().findWithTag(GameData::tagAudio))
    if (auto* a = o->get<AudioManager>()) a->playEffct(id);
}

void CardMgr::start() {
  cardType = GameData::CardType::bing;
  sel_cdID = last_sel_cdID = 0;
  act(buidNow, false);
  act(buidCfm, false);
  act(buzu_gold, false);
  act(buzu_zuan, false);
  // A fresh start always picks up the unit in work from the save.
  sd().ifUpCdTM = true;
  started_ = true;
  delay(0, [this] { doInit(); });
}

void CardMgr::update() {
  advance(eng::world().deltaTime());
  // A negative hintT_ means no hint is running. The hint doubles in size within 0.2 s and rises
  // from 60 to 180 within 1 s: at 0.1 s it has scale 1.5 and height 72.
  if (hintT_ >= 0) {
    hintT_ += eng::world().deltaTime();
    if (auto* h = hint_.get()) {
      const float g = std::min(hintT_ / 0.2f, 1.0f), r = std::min(hintT_, 1.0f);
      h->localScale = {1 + g, 1 + g, 1};
      h->localPosition = {0, 60 + 120 * r, 0};
    }
    if (hintT_ > 1.2f) {
      act(hint_, false);
      hintT_ = -1;
    }
  }
}

void CardMgr::advance(float dt) {
  prodTimer += dt;
  // At most one production second passes per call, so a frame of several seconds still counts as
  // one.
  if (prodTimer <= 1) return;
  prodTimer = 0;  // the excess is dropped
  bool changed = false;
  // productionSecond has to stand left of the ||. The other way round, the first tile that changed
  // would keep the later ones from ticking.
  for (auto& r : lsCardBeans)
    if (auto* b = r.get()) changed = b->productionSecond() || changed;
  if (changed) sd().SaveMyData();
}

void CardMgr::doInit() {
  for (auto& r : lsCardBeans)
    if (auto* b = r.get()) b->startShow();
  if (sd().ifUpCdTM) {
    for (auto& r : lsCardBeans)
      if (auto* b = r.get()) b->startUptm();
    sd().ifUpCdTM = false;
  }
  upBadge();
}

void CardMgr::upBadge() {
  // Reads the ifHong each tile stored when it was last drawn, so the tiles must be redrawn first.
  bool any = false;
  for (auto& r : lsCardBeans)
    if (auto* b = r.get()) any = any || b->ifHong;
  badges::set(4, any);
}

void CardMgr::resetDatShow() {
  for (auto& r : lsCardBeans)
    if (auto* b = r.get()) b->startShow();
  upBadge();
}

void CardMgr::dobyKapaiBtn() {
  ShowModel(1);
  if (sel_cdID != 0 && sel_cdID != 1)
    if (auto* b = bean(sel_cdID)) b->backToBeagin();
  if (auto* b = bean(1)) b->dobyClick();
  updateShow(1);  // drawn on the first selection too
}

void CardMgr::clCard(int id) {
  last_sel_cdID = sel_cdID;
  sel_cdID = id;
  // Tapping the selected card again redraws nothing. On a change the old tile folds its buttons
  // away before the panel is filled.
  if (last_sel_cdID != id) {
    if (auto* b = bean(last_sel_cdID)) b->backToBeagin();
    updateShow(id);
  }
}

void CardMgr::updateShow(int id) {
  SingtonData& d = sd();
  const int saved = d.sCardObj(id).lv;
  // A locked card is shown as level 1, while setCardIns still gets the saved 0.
  const int l = saved == 0 ? 1 : saved;
  text(cdname, d.getCardData(id * 100, GameData::zd_cd_name));
  text(lvBig, "Lv." + std::to_string(l));
  HideAllModel();
  ShowModel(id);
  const GameData::CardType k = CommonSet::cardType(id);
  act(insBing, k == GameData::CardType::bing);
  act(insTa, k == GameData::CardType::tower);
  act(insSkill, k == GameData::CardType::fashu);
  if (k != GameData::CardType::fashu) {
    d.setCardIns(id, saved);
    const CardDatObj& c = d.card_Obj(id);
    // Rows go by bands of 30 levels: card 3 at level 47 takes its gains from row 301.
    const int row = id * 100 + (l < 150 ? l / 30 : 5);
    auto inc = [&](const std::string& col) { return "+" + d.getCardData(row, col); };
    std::vector<ObjRef>& t = k == GameData::CardType::bing ? insB : insT;
    const std::string vals[kStats] = {std::to_string(c.hp), std::to_string(c.atk), std::to_string(c.wf),
                                      std::to_string(c.mf), c.atkSped + "秒", std::to_string(c.speed), c.target,
                                      inc("levelup_hp"), inc("levelup_atk"), inc("levelup_def"),
                                      inc("levelup_magdef")};
    for (int i = 0; i < kStats && i < int(t.size()); ++i) text(t[size_t(i)], vals[i]);
    const ObjRef& logo = k == GameData::CardType::bing ? insB_atkLogo : insT_atkLogo;
    if (auto* o = logo.get()) {
      sprite(logo, c.isMagic ? GameData::uiPos_ins_IMG_mg : GameData::uiPos_ins_IMG_wg,
             c.isMagic ? eng::Color{0.6f, 0.4f, 1, 1} : eng::Color{1, 0.6f, 0.3f, 1});
      if (auto* tx = o->find("atkName")) tx->getInChildren<eng::Text>(true)->text = c.isMagic ? "魔法伤害" : "物理伤害";
    }
    return;
  }
  // Switched on first because cards 11 and 15 switch it off; otherwise the next spell would be
  // left without it.
  act(insSk_atkLogo, true);
  text(insSk_info, d.getCardData(id * 100, GameData::zd_cd_inf));
  text(insSk_damage, "200");
  text(insSk_infoUp, "每次升级增加10%的伤害");
  text(insSk_per, "*" + shortest(1 + 0.1 * (l - 1), 15));
  if (id == 11) {
    act(insSk_atkLogo, false);
    // A float widened to double carries extra digits, 1.1 becoming about 1.10000002, so the text
    // is cut at 7 digits instead of 15.
    const float v = 1 + 0.1f * float(l - 1);
    text(insSk_info, "指定区域生成圆形治疗光环，每秒恢复" + shortest(double(v), 7) + " %，持续10秒。");
    text(insSk_infoUp, "每次升级增加1%的治疗效果");
  } else if (id == 15) {
    act(insSk_atkLogo, false);
    text(insSk_info, "在指定位置生成魔法屏障抵挡远程子弹，持续" + std::to_string(l + 4) + "秒。");
    text(insSk_infoUp, "每次升级延长时间1秒");
  } else if (id == 16) {
    text(insSk_damage, "30");
  } else if (id == 18 || id == 19) {
    text(insSk_damage, "100");
  }
}

void CardMgr::doByUp(int id) {
  sound(17);
  sd().setCardIns(id, sd().sCardObj(id).lv);
  if (id == sel_cdID) updateShow(id);
  if (auto* u = eng::world().find("uiTools"))
    if (auto* t = u->get<UiTools>())
      if (auto* e = t->getEffct(4)) {
        if (auto* p = upEffObj.get()) e->setParent(p, false), e->localPosition = {0, 0, 0};
        // The delayed removal keeps a Ref and checks it, in case the effect is gone before the
        // second is over.
        eng::Ref<eng::SceneObject> er = e->ref();
        delay(1.0f, [er] { if (auto* o = er.get()) eng::world().destroy(o); });
      }
  upBadge();
}

void CardMgr::upCfmTexts() {
  text(texNum, std::to_string(numBuid));
  text(texGold, std::to_string(numBuid * perGold));
}

void CardMgr::showBuidCfm(CardBean* tile, int count, bool ifmax, int max) {
  if (!tile) return;
  cdBean = tile->ref<CardBean>();
  maxBuid = max;
  numBuid = count;
  act(buidCfm, true);
  perGold = tile->unitPrice();  // the same price the confirmation charges
  upCfmTexts();
  sprite(btnPlus, ifmax ? GameData::posAddHui : GameData::posAdd,
         ifmax ? eng::Color{0.45f, 0.45f, 0.48f, 1} : eng::Color{0.25f, 0.68f, 0.3f, 1});
  // With 1 of 5 only minus is grey, with 5 of 5 only plus, and with 1 of 1 both.
  const bool minusGrey = ifmax ? max == 1 : count == 1;
  sprite(btnDele, minusGrey ? GameData::posJianHui : GameData::posJian,
         minusGrey ? eng::Color{0.45f, 0.45f, 0.48f, 1} : eng::Color{0.25f, 0.68f, 0.3f, 1});
}

void CardMgr::clBtnPlus() {
  sound(26);
  if (numBuid >= maxBuid) return;
  // Prices the order with one more unit, in 64 bits. With 500 gold at 120 each the count stops at
  // 4, as 5 would cost 600.
  if (int64_t(sd().mysaveData.getGold()) - int64_t(perGold) * (numBuid + 1) < 0) {
    showBuzu(1);
    return;
  }
  ++numBuid;
  upCfmTexts();
  if (numBuid >= maxBuid) sprite(btnPlus, GameData::posAddHui, {0.45f, 0.45f, 0.48f, 1});
  sprite(btnDele, GameData::posJian, {0.25f, 0.68f, 0.3f, 1});
}

void CardMgr::clBtnDele() {
  sound(26);
  if (numBuid < 2) return;
  --numBuid;
  upCfmTexts();
  if (numBuid <= 1) sprite(btnDele, GameData::posJianHui, {0.45f, 0.45f, 0.48f, 1});
  sprite(btnPlus, GameData::posAdd, {0.25f, 0.68f, 0.3f, 1});
}

void CardMgr::btnCfmBuid() {
  sound(29);
  // The dialog closes whether or not the order went through; cfmBuid shows the shortage hint
  // itself.
  if (auto* b = cdBean.get()) b->cfmBuid(numBuid);
  act(buidCfm, false);
}

void CardMgr::clCfmNo() {
  sound(26);
  act(buidCfm, false);
}

void CardMgr::showBuidNow(CardBean* tile, int zuan) {
  if (!tile) return;
  nowBean = tile->ref<CardBean>();
  act(buidNow, true);
  // Fixes the price for clBuidYes, which charges this figure even if the queue has moved on since.
  needZuan = zuan;
  text(zuanTex, std::to_string(zuan));
}

void CardMgr::clBuidYes() {
  if (auto* b = nowBean.get()) b->clYesNow(needZuan);
  nowBean = {};
  act(buidNow, false);
  sound(45);
}

void CardMgr::clbuidNo() {
  nowBean = {};
  act(buidNow, false);
  sound(26);
}

// Kind 1 is the gold hint and kind 2 the zuan hint; other kinds do nothing. Both are hidden first
// so that one shows at a time, and hintT_ = 0 restarts the motion in update.
void CardMgr::showBuzu(int kind) {
  const ObjRef& h = kind == 1 ? buzu_gold : kind == 2 ? buzu_zuan : ObjRef{};
  if (!h) return;
  act(buzu_gold, false);
  act(buzu_zuan, false);
  hint_ = h;
  act(h, true);
  hintT_ = 0;
}

void CardMgr::HideAllModel() {
  for (auto& m : lsCardModels) act(m, false);
}

void CardMgr::ShowModel(int id) {
  if (id >= 1 && id <= int(lsCardModels.size())) act(lsCardModels[size_t(id - 1)], true);
}

void CardMgr::TechNe4() { act(showNe4, true); }
