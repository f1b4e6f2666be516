/*
 * Draws the hero panel from the save and turns its clicks into calls on hero_growth and the
 * equipment and skill pages. selheroType and btn_now hold the hero and tab on show, and the click
 * handlers work on that hero. doByHero redraws the middle column and then the current tab, through
 * doByHero_mid and doBySelect, while upAllLogo redraws the hero buttons separately. Handlers that
 * change the save redraw afterwards, because nothing here polls it. update only animates the
 * shortage notice.
 */
#include "menu/HeroPanel.h"

#include "battle/effects/AudioManager.h"
#include "battle/effects/UseOnceEff.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "economy/UiTools.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "menu/HeroEquip.h"
#include "menu/HeroGrowth.h"
#include "menu/HondMgr.h"
#include "menu/UISetting.h"
#include "menu/heroSkillMgr.h"

namespace {
using HT = GameData::HeroType;
namespace hg = hero_growth;

void set(const HeroPanel::TxtRef& t, const std::string& s) {
  if (auto* x = t.get()) x->text = s;
}
void act(const HeroPanel::ObjRef& o, bool on) {
  if (auto* x = o.get()) x->setActive(on);
}
// Does nothing when the reference is empty or the object has no image, so a partly filled scene
// still draws.
void sprite(const HeroPanel::ObjRef& o, const std::string& s) {
  if (auto* i = o ? o->get<eng::Image>() : nullptr) i->sprite = s;
}
bool isMagic(HT ht) { return ht == HT::Tianlong || ht == HT::Cike || ht == HT::Fashi; }

const std::string& cardIcon(HT ht) {
  switch (ht) {
    case HT::Dilong: return GameData::uiPos_card_dl;
    case HT::Tianlong: return GameData::uiPos_card_tl;
    case HT::Tiejuren: return GameData::uiPos_card_tj;
    case HT::Guiwu: return GameData::uiPos_card_gw;
    case HT::Yuangu: return GameData::uiPos_card_yg;
    case HT::Cike: return GameData::uiPos_card_ck;
    case HT::Jujishou: return GameData::uiPos_card_jj;
    case HT::Fashi: return GameData::uiPos_card_fs;
    case HT::Zhongjian: return GameData::uiPos_card_zj;
    case HT::Molong: return GameData::uiPos_card_ml;
    default: return GameData::uiPos_card_qs;
  }
}
}  // namespace

// Position matters: upAllLogo pairs entry i with button i of lslogoNorm, so a change here needs
// the same change in the button list.
const std::array<GameData::HeroType, 10> HeroPanel::kOrder = {
    HT::Qishi, HT::Dilong, HT::Tianlong, HT::Guiwu, HT::Tiejuren,
    HT::Jujishou, HT::Fashi, HT::Zhongjian, HT::Yuangu, HT::Cike};

SingtonData* HeroPanel::sd() { return &SingtonData::getInstance(); }

void HeroPanel::sound(int id) {
  if (auto* a = AudioManager::audiomanger.get()) a->playEffct(id);
}

void HeroPanel::start() {
  act(upQuan1, false);
  act(upJieShow, false);
  act(stsSure, false);
  act(buzu_gold, false);
  act(buzu_card, false);
}

// The shortage notice rises and fades over a second.
void HeroPanel::update() {
  // A negative time means no notice is running.
  if (noticeT_ < 0) return;
  noticeT_ += eng::world().deltaTime();
  eng::SceneObject* o = notice_.get();
  // The timer also stops when the object is gone, so a destroyed notice ends the animation.
  if (!o || noticeT_ >= 1.2f) {
    if (o) o->setActive(false);
    noticeT_ = -1;
    return;
  }
  // Grows from half to full size in the first 0.2 s, climbs from y 40 to 100 by 1 s, and fades
  // between 0.8 and 1.2 s; at 1.0 s the text is half transparent.
  const float k = noticeT_ < 0.2f ? noticeT_ / 0.2f : 1.0f;
  o->localScale = {0.5f + 0.5f * k, 0.5f + 0.5f * k, 1};
  o->localPosition = {0, 40 + 60 * std::min(noticeT_, 1.0f), 0};
  if (auto* t = o->getInChildren<eng::Text>(true)) t->color.a = noticeT_ < 0.8f ? 1 : (1.2f - noticeT_) / 0.4f;
}

void HeroPanel::notice(const ObjRef& o) {
  // Both are hidden first because update drives one notice at a time; a gold notice replaced by a
  // medal one would otherwise stay frozen on screen.
  act(buzu_gold, false);
  act(buzu_card, false);
  if (!o) return;
  o->setActive(true);
  notice_ = o;
  noticeT_ = 0;
  sound(26);
}

void HeroPanel::open() {
  // The hero is set before tab runs, since tab draws its page for selheroType. tab leaves the
  // middle column alone, hence the separate doByHero_mid at the end.
  selheroType = HT::Qishi;
  btn_now = 0;
  hideEqInfo();  // a box left open on the last visit
  closeEquipPopups();
  act(upJieShow, false);
  closePagePopups();
  upAllLogo();
  tab(0);
  doByHero_mid(selheroType);
}

void HeroPanel::selectHero(HT ht) {
  sound(25);
  // Compared before selheroType is overwritten, or the test could not see a change. Clicking the
  // hero already shown keeps the equipment popups open.
  if (ht != selheroType) closeEquipPopups();
  selheroType = ht;
  hideEqInfo();
  act(upJieShow, false);
  closePagePopups();
  upAllLogo();
  doByHero(ht);
}

// A popup left open would act on the next hero shown (its take-off, its equip).
void HeroPanel::closeEquipPopups() {
  if (auto* e = heroEquips ? heroEquips->get<HeroEquip>() : nullptr) e->closePopups();
}

void HeroPanel::closePagePopups() {
  act(stsSure, false);
  if (auto* s = heroSkills ? heroSkills->get<heroSkillMgr>() : nullptr) s->closePopups();
}

void HeroPanel::doByHero(HT ht) {
  doByHero_mid(ht);
  doBySelect(btn_now, ht);
}

void HeroPanel::tab(int bt) {
  // An index outside the three tabs is ignored, before btn_now or the arrays are touched.
  if (bt < 0 || bt > 2) return;
  btn_now = bt;
  if (bt != 0) hideEqInfo();
  closePagePopups();  // their page is hidden, they would stay over the next
  for (int i = 0; i < 3; ++i) {
    // Each tab has two objects, plain and highlighted, and exactly one of the pair is active.
    act(tabs[i], i != bt);
    act(tabsOn[i], i == bt);
  }
  doBySelect(bt, selheroType);
  sound(26);
}

void HeroPanel::doBySelect(int bt, HT ht) {
  // The stats block shares the screen with equipment and skills but gives way to the relic page.
  // resetIns still runs for that page, as it also points the HondMgr marks at the hero.
  act(heroIns, bt != 2);
  act(heroEquips, bt == 0);
  act(heroSkills, bt == 1);
  act(heroSTs, bt == 2);
  resetIns(ht);
  if (bt == 0)
    if (auto* e = heroEquips ? heroEquips->get<HeroEquip>() : nullptr) e->resetEquips(ht);
  if (bt == 1)
    if (auto* s = heroSkills ? heroSkills->get<heroSkillMgr>() : nullptr) s->resetUi(ht);
  if (bt == 2) resetSts(ht);
}

void HeroPanel::doByHero_mid(HT ht) {
  SingtonData& d = *sd();
  const SavedHeroMsg& s = d.s_dataObj(ht);
  // Recounts the hero before heroMsg is read, so the price and medal need below match the saved
  // level.
  d.hesuanHero(ht);
  const HeroData::HeroMsg& m = d.dataObj(ht).heroMsg;
  // Names are looked up from level 1 up, so a hero still at level 0 shows the name of level 1.
  const int lv = std::max(1, s.hero_lv);
  const int stars = s.unLock ? d.getHeroStar(ht) : 0;
  for (int i = 0; i < int(lsStar.size()); ++i)
    sprite(lsStar[i], i < stars ? GameData::cry_xing_on : GameData::cry_xing_off);
  for (int i = 0; i < int(lsStar.size()); ++i)
    if (auto* img = lsStar[i] ? lsStar[i]->get<eng::Image>() : nullptr)
      img->color = i < stars ? eng::Color{1, 0.85f, 0.2f, 1} : eng::Color{0.35f, 0.35f, 0.4f, 1};
  sprite(model, CommonSet::getHeroLogo(ht, s.unLock));
  set(mid_level, "Lv." + std::to_string(s.unLock ? s.hero_lv : 0));
  set(mid_name, d.getData(lv, ht, GameData::zd_name));
  sprite(mid_card_logo, cardIcon(ht));

  // The defaults describe a plain level up, priced in gold; the cases below override what differs.
  int own = s.card_num, need = 0;
  std::string label = "升    级", price = std::to_string(m.upGold);
  sprite(mid_btn_price, GameData::uiPos_coin_gold);
  bool enabled = true;
  switch (hg::nextStep(d, ht)) {
    case hg::Step::Unlock:
      need = m.getCard;
      label = "获得英雄";
      price = std::to_string(m.getCard);
      sprite(mid_btn_price, cardIcon(ht));
      break;
    case hg::Step::NotHere:
      need = m.getCard;
      label = (ht == HT::Cike || ht == HT::Guiwu) ? "敬请期待" : "获得英雄";
      price = std::to_string(m.getCard);
      sprite(mid_btn_price, cardIcon(ht));
      enabled = false;
      break;
    case hg::Step::Advance:
      need = CommonSet::getJinNum(s.hero_lv + 1);
      label = "进    阶";
      price = "  " + std::to_string(need);
      sprite(mid_btn_price, cardIcon(ht));
      break;
    case hg::Step::LevelUp:
      // The button charges gold here, but the bar keeps counting medals towards the next
      // advancement: at level 45 it measures against the need for 60.
      need = hg::barNeed(s.hero_lv);
      break;
    case hg::Step::Top:
      need = hg::barNeed(s.hero_lv);
      label = "满    级";
      price = "-";
      enabled = false;
      break;
  }
  set(mid_btn_text, label);
  if (auto* t = mid_btn_price ? mid_btn_price->getInChildren<eng::Text>(true) : nullptr) t->text = price;
  if (auto* b = mid_btn ? mid_btn->get<eng::Image>() : nullptr)
    b->color = enabled ? eng::Color{0.85f, 0.55f, 0.15f, 1} : eng::Color{0.45f, 0.45f, 0.48f, 1};
  set(mid_card_t1, std::to_string(own) + " /");
  set(mid_card_t2, std::to_string(need));
  // Capped at full, so 30 medals of 20 do not overfill it; a need of zero shows a full bar and
  // avoids the division.
  if (auto* f = mid_card_per ? mid_card_per->get<eng::Image>() : nullptr)
    f->fillAmount = need > 0 ? std::min(1.0f, float(own) / float(need)) : 1.0f;
}

void HeroPanel::resetIns(HT ht) {
  SingtonData& d = *sd();
  if (auto* h = HondMgr::find()) {
    h->setLanHd(ht);
    h->setLanEqHd(ht);
    h->setUpHd(ht);
    h->upAllHerLogo();
    h->setLanSkHd(ht);  // the tabs describe the hero shown
  }
  d.hesuanHero(ht);
  const HeroData::HeroMsg& m = d.dataObj(ht).heroMsg;
  const bool two = ht == HT::Dilong || ht == HT::Tianlong || ht == HT::Zhongjian;
  set(baoji_Tx, ht == HT::Tiejuren ? "3个" : two ? "2个" : "1个");
  set(life_Tx, std::to_string(m.hp));
  set(wufang_Tx, std::to_string(m.wuFang));
  set(mofang_Tx, std::to_string(m.moFang));
  set(gong_Tx, std::to_string(m.gong));
  set(shanbi_Tx, m.atkspeed + "秒");
  // On a level such as 59 the next step is an advancement, so the increments shown are the stUp
  // values instead of the per-level ones.
  const bool adv = hg::isAdvanceLevel(d.s_dataObj(ht).hero_lv);
  set(hpAdd_Tx, "+" + std::to_string(adv ? m.stUp_hp : m.hp_add));
  set(gongAdd_Tx, "+" + std::to_string(adv ? m.stUp_gong : m.gong_add));
  set(wfAdd_Tx, "+" + std::to_string(adv ? m.stUp_wf : m.wf_add));
  set(mfAdd_Tx, "+" + std::to_string(adv ? m.stUp_mf : m.mf_add));
  set(gong_type, m.ifWugong ? "物理攻击" : "魔法攻击");
  if (auto* icon = eng::world().find(GameData::uiPo_hero_ins_gLogo))
    sprite(icon->ref(), m.ifWugong ? GameData::uiPos_ins_IMG_wg : GameData::uiPos_ins_IMG_mg);
}

void HeroPanel::upAllLogo() {
  SingtonData& d = *sd();
  for (size_t i = 0; i < lslogoNorm.size() && i < kOrder.size(); ++i) {
    eng::SceneObject* b = lslogoNorm[i].get();
    if (!b) continue;
    const HT ht = kOrder[i];
    // Qishi is drawn as owned whatever the save says. The selected colour below takes precedence
    // over owned and locked.
    const bool on = ht == HT::Qishi || d.s_dataObj(ht).unLock;
    if (auto* img = b->get<eng::Image>()) img->color = ht == selheroType ? eng::Color{0.95f, 0.7f, 0.2f, 1}
                                                       : on ? eng::Color{0.3f, 0.5f, 0.8f, 1}
                                                            : eng::Color{0.35f, 0.35f, 0.4f, 1};
    if (auto* t = b->getInChildren<eng::Text>(true))
      t->text = d.getData(std::max(1, d.s_dataObj(ht).hero_lv), ht, GameData::zd_name);
    if (auto* logo = b->find("logo"); logo && logo->get<eng::Image>()) logo->get<eng::Image>()->sprite = CommonSet::getHeroLogo(ht, on);
  }
}

// Order is level, life, attack, physical and magic defence, and the dialog's text lists must
// follow it. It reads heroMsg as last recounted, so the caller has to recount first.
std::vector<int> HeroPanel::fiveValues(HT ht) {
  const HeroData::HeroMsg& m = sd()->dataObj(ht).heroMsg;
  return {sd()->s_dataObj(ht).hero_lv, m.hp, m.gong, m.wuFang, m.moFang};
}

void HeroPanel::playUpEffect() {
  UiTools* u = nullptr;
  if (auto* o = eng::world().find("uiTools")) u = o->get<UiTools>();
  eng::SceneObject* anchor = upEffObj.get();
  if (!u || !anchor) return;
  if (auto* fx = u->getEffct(2)) {
    fx->setParent(anchor, false);
    fx->localPosition = {0, 0, 0};
    eng::Ref<eng::SceneObject> r = fx->ref();
    // The effect is held through a reference and checked again, since it may be gone before the
    // 0.6 s are over.
    delay(0.6f, [r] { if (auto* f = r.get()) f->destroy(); });
  }
}

void HeroPanel::up_btn_hero() {
  const HT ht = selheroType;
  SingtonData& d = *sd();
  d.hesuanHero(ht);
  // Both the step and the old values are taken before the change: once level 29 has become 30,
  // nextStep no longer answers Advance.
  const bool advance = hg::nextStep(d, ht) == hg::Step::Advance;
  const std::vector<int> before = fiveValues(ht);
  switch (hg::up(d, ht)) {
    case hg::Result::Refused: sound(26); return;
    case hg::Result::NoGold: notice(buzu_gold); return;
    case hg::Result::NoCard: notice(buzu_card); return;
    case hg::Result::Done: break;
  }
  if (auto* c = eng::world().find("Canvas"))
    if (auto* u = c->get<UISetting>()) u->updateTitle();
  doByHero(ht);
  upAllLogo();
  playUpEffect();
  sound(17);
  if (advance) {
    // up has already recounted the hero, so these are the new values.
    const std::vector<int> after = fiveValues(ht);
    if (eng::SceneObject* d = upJieShow.get()) {
      d->setActive(true);
      // A punch still running is stopped and the scale put back to 1, otherwise the new punch
      // would start from a distorted size.
      eng::tw::killAll(d);
      d->localScale = {1, 1, 1};
      eng::tw::punchScale(d, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
    }
    set(gongTxt, isMagic(ht) ? "魔法攻击：" : "物理攻击：");
    for (size_t i = 0; i < 5 && i < lsInsObef.size() && i < lsInsOAft.size(); ++i) {
      set(lsInsObef[i], std::to_string(before[i]));
      set(lsInsOAft[i], std::to_string(after[i]));
    }
  }
}

void HeroPanel::closeUpJie() { act(upJieShow, false), sound(26); }

void HeroPanel::resetSts(HT ht) {
  SingtonData& d = *sd();
  const SavedHeroMsg& s = d.s_dataObj(ht);
  static const std::string* icons[] = {&GameData::uiPos_sts_qs, &GameData::uiPos_sts_dl, &GameData::uiPos_sts_tl,
                                       &GameData::uiPos_sts_zj, &GameData::uiPos_sts_jj, &GameData::uiPos_sts_qs,
                                       &GameData::uiPos_sts_fs, &GameData::uiPos_sts_ck, &GameData::uiPos_sts_yg,
                                       &GameData::uiPos_sts_gw, &GameData::uiPos_sts_tj};
  // Rows are multiples of ten, so row 60 picks entry 6. No hero has row 50; entry 5 just keeps the
  // later ones in place.
  sprite(sts_logo, *icons[hg::stsRow(ht) / 10]);
  set(sts_show, d.getStsData(hg::stsRow(ht) + s.sts_lv, GameData::sts_zd_show));
  for (int i = 0; i < int(lsStsQuan.size()); ++i) {
    sprite(lsStsQuan[i], i < s.sts_lv ? GameData::skQlv1 : GameData::skQhui);
    if (auto* img = lsStsQuan[i] ? lsStsQuan[i]->get<eng::Image>() : nullptr)
      img->color = i < s.sts_lv ? eng::Color{0.4f, 0.9f, 1, 1} : eng::Color{0.3f, 0.3f, 0.35f, 1};
  }
  // Two conditions, because the button is blocked in two ways: open but at level six reads as
  // full, not open reads as locked until level 30.
  const bool open = s.unLock && s.hero_lv >= 30;
  const bool canUp = open && s.sts_lv < 6;
  sprite(sts_BtnUp, canUp ? GameData::btnPos_lan : GameData::btnPos_hui);
  if (auto* img = sts_BtnUp ? sts_BtnUp->get<eng::Image>() : nullptr)
    img->color = canUp ? eng::Color{0.25f, 0.5f, 0.85f, 1} : eng::Color{0.45f, 0.45f, 0.48f, 1};
  act(stsCom, canUp);
  // stsLock refers to the text, so the object carrying it is switched. It is the opposite of
  // stsCom: one of the two shows at a time.
  if (auto* l = stsLock.get()) l->owner()->setActive(!canUp);
  set(stsLock, open ? "满级" : "30级解锁");
  set(sts_price, std::to_string(hg::stsPrice(d, ht)));
}

void HeroPanel::clUpSts() {
  sound(26);
  SingtonData& d = *sd();
  if (!hg::canRaiseSts(d, selheroType)) return;
  const int price = hg::stsPrice(d, selheroType);
  // Being short of marks does not stop the dialog from opening; it turns the total red and the
  // button grey, and raiseSts refuses if the player confirms anyway.
  const bool enough = d.mysaveData.crystlNum >= price;
  act(stsSure, true);
  set(stsAll, std::to_string(d.mysaveData.crystlNum));
  if (auto* t = stsAll.get()) t->color = enough ? eng::Color{1, 1, 1, 1} : eng::Color{1, 0.25f, 0.2f, 1};
  set(stsNeed, std::to_string(price));
  if (auto* img = btnSure ? btnSure->get<eng::Image>() : nullptr)
    img->color = enough ? eng::Color{0.25f, 0.5f, 0.85f, 1} : eng::Color{0.45f, 0.45f, 0.48f, 1};
}

void HeroPanel::clUpSure() {
  sound(26);
  // Read before the raise: going from 2 to 3 lights index 2, while the new level would point one
  // ring too far.
  const int lit = sd()->s_dataObj(selheroType).sts_lv;  // the ring this raise lights, from 0
  if (!hg::raiseSts(*sd(), selheroType)) return;  // short of marks: the dialog stays
  sound(17);
  eng::SceneObject* q = upQuan1.get();
  if (q && lit >= 0 && lit < int(lsStsQuan.size())) {
    // The effect is moved over the ring before it is shown, and reinit restarts it so that it
    // plays again on later raises.
    if (eng::SceneObject* ring = lsStsQuan[size_t(lit)].get()) q->setPosition(ring->position());
    q->setActive(true);
    if (auto* u = q->get<UseOnceNew>()) u->reinit();
  }
  act(stsSure, false);
  resetSts(selheroType);
}

void HeroPanel::hideEqInfo() {
  if (auto* e = heroEquips ? heroEquips->get<HeroEquip>() : nullptr) e->hideEqInfo();
}

void HeroPanel::closeSure() { act(stsSure, false), sound(26); }

void HeroPanel::clUpSVideo() { sound(26); }
