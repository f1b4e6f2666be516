/*
 * Raises a hero's three skills for stones or from a daily free allowance, and draws their marks,
 * buttons and popups. clUpbtn stores the chosen slot and opens the confirmation; from there
 * clUpSure leads to payRaise, and clUpSVideo, directly or after a video, to freeRaise. Both check
 * the rules again before they spend, raise and save. A video keeps its own hero and slot, apart
 * from the ones on screen, because the page may show another hero when the reward arrives.
 */
#include "menu/heroSkillMgr.h"

#include "battle/effects/AudioManager.h"
#include "battle/effects/UseOnceEff.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "economy/UiTools.h"
#include "economy/gomore.h"
#include "menu/HondMgr.h"

namespace {
// Gives the stored level for writing, which can be 0; level() is the one to read from.
int& lvRef(SavedHeroMsg& s, int slot) { return slot == 0 ? s.skill_1_lv : slot == 1 ? s.skill_2_lv : s.skill_3_lv; }
void act(const heroSkillMgr::ObjRef& o, bool on) {
  if (auto* x = o.get()) x->setActive(on);
}
void tint(const heroSkillMgr::ObjRef& o, bool lit) {
  if (auto* i = o ? o->get<eng::Image>() : nullptr) {
    i->sprite = lit ? GameData::btnPos_lan : GameData::btnPos_hui;
    i->color = lit ? eng::Color{0.25f, 0.5f, 0.85f, 1} : eng::Color{0.45f, 0.45f, 0.48f, 1};
  }
}
void set(const heroSkillMgr::TxtRef& t, const std::string& s) {
  if (auto* x = t.get()) x->text = s;
}
}  // namespace

// Overwrites both flags from the hero's level, so they can also turn false. payRaise and freeRaise
// call it before canRaise, which trusts the stored flags.
void heroSkillMgr::reUnlock(SavedHeroMsg& s, HT h) {
  const bool knight = h == HT::Qishi;
  s.canBd1 = knight || s.hero_lv > 9;
  s.canBd2 = knight || s.hero_lv > 29;
}

int heroSkillMgr::level(const SavedHeroMsg& s, int slot) {
  const int lv = slot == 0 ? s.skill_1_lv : slot == 1 ? s.skill_2_lv : s.skill_3_lv;
  // A stored 0 counts as level 1.
  return std::max(1, lv);
}

bool heroSkillMgr::isOpen(const SavedHeroMsg& s, int slot) { return slot == 2 || (slot == 0 ? s.canBd1 : s.canBd2); }

bool heroSkillMgr::canRaise(const SavedHeroMsg& s, int slot) {
  // The range test comes first because level and isOpen would take any other number for one of the
  // real slots.
  if (slot < 0 || slot > 2 || level(s, slot) >= kTopLevel) return false;
  return slot == 2 || (s.unLock && isOpen(s, slot));
}

bool heroSkillMgr::payRaise(SingtonData& sd, HT h, int slot) {
  SavedHeroMsg& s = sd.s_dataObj(h);
  reUnlock(s, h);
  // Everything is checked before anything is spent, so a refusal leaves stones and level
  // untouched.
  if (!canRaise(s, slot) || sd.mysaveData.getSkup() < kStoneCost) return false;
  sd.mysaveData.setSkup(-kStoneCost);
  // Not a plain increment: a stored 0 reads as 1 and must become 2, or the first payment would
  // show no gain.
  lvRef(s, slot) = level(s, slot) + 1;
  sd.SaveMyData();
  return true;
}

bool heroSkillMgr::freeRaise(SingtonData& sd, HT h, int slot) {
  SavedHeroMsg& s = sd.s_dataObj(h);
  reUnlock(s, h);
  // Same rules as payRaise, with one of the day's free raises as the price.
  if (sd.mysaveData.perUpNum <= 0 || !canRaise(s, slot)) return false;
  sd.mysaveData.perUpNum -= 1;
  lvRef(s, slot) = level(s, slot) + 1;
  sd.SaveMyData();
  return true;
}

void heroSkillMgr::sound(int id) {
  if (auto* a = AudioManager::audiomanger.get()) a->playEffct(id);
}

void heroSkillMgr::start() {
  act(showSure, false);
  act(showInfo, false);
  for (const ObjRef& q : upQuan) act(q, false);
  act(tchSkShow, SingtonData::getInstance().mysaveData.ifTchNe8);
  // The handler can outlive this screen, so it holds a Ref and tests it instead of capturing this.
  eng::Ref<heroSkillMgr> me = ref<heroSkillMgr>();
  // The 8 must match the number clUpSVideo passes to showExVedio, or the reward would not come
  // back here.
  UiTools::setRewardHandler(8, [me](UiTools&) { if (auto* m = me.get()) m->rewardVideo(); });
}

void heroSkillMgr::resetUi(HT h) {
  ht = h;
  SavedHeroMsg& s = SingtonData::getInstance().s_dataObj(h);
  reUnlock(s, h);
  for (int slot = 0; slot < 3; ++slot) {
    // The main skill counts as open even on a hero not yet won; a passive needs the hero and its
    // flag.
    const bool open = slot == 2 || (s.unLock && isOpen(s, slot));
    const int lv = level(s, slot);
    for (int k = 0; k < int(marks[slot].size()); ++k)
      if (auto* i = marks[slot][k] ? marks[slot][k]->get<eng::Image>() : nullptr) {
        // Level 1 lights no mark and level 3 lights marks 0 and 1, so six marks cover seven
        // levels.
        const bool lit = open && k < lv - 1;
        i->sprite = lit ? GameData::skQlv1 : GameData::skQhui;
        i->color = lit ? eng::Color{0.4f, 0.9f, 1, 1} : eng::Color{0.3f, 0.3f, 0.35f, 1};
      }
    if (auto* i = logos[slot] ? logos[slot]->get<eng::Image>() : nullptr)
      i->sprite = CommonSet::getSkLogo(h, slot + 1, open);
    const bool up = open && lv < kTopLevel;
    tint(btns[slot], up);
    // One button carries two labels, and exactly one of them is active.
    if (auto* t = btnTxUp[slot].get()) t->owner()->setActive(up);
    if (auto* t = btnTxNot[slot].get()) t->owner()->setActive(!up);
    set(btnTxUp[slot], "升级");
    set(btnTxNot[slot], open ? "满级" : slot == 0 ? "10级解锁" : "30级解锁");
  }
}

void heroSkillMgr::clUpbtn(int slot) {
  sound(26);
  // Relies on the flags resetUi refreshed when it drew this hero.
  if (!canRaise(SingtonData::getInstance().s_dataObj(ht), slot)) return;
  sktp = slot;
  act(showSure, true);
  setUiSure();
}

void heroSkillMgr::setUiSure() {
  SaveData& sv = SingtonData::getInstance().mysaveData;
  const bool enough = sv.getSkup() >= kStoneCost;
  set(skStone, std::to_string(sv.getSkup()));
  if (auto* t = skStone.get()) t->color = enough ? eng::Color{1, 1, 1, 1} : eng::Color{1, 0.25f, 0.2f, 1};
  tint(btnSure, enough);
  // The tint is only a hint; clUpSVideo tests the allowance itself.
  tint(btnVideo, sv.perUpNum > 0);
  if (auto* t = btnVideo ? btnVideo->getInChildren<eng::Text>(true) : nullptr)
    t->text = "免费获得" + std::to_string(std::max(0, sv.perUpNum)) + "/5";
}

// The ring lights on the mark the new level fills (mark k is lit from level k + 2).
void heroSkillMgr::playRing(int slot, int levelBefore) {
  eng::SceneObject* q = upQuan[size_t(slot)].get();
  // Going from level 3 to 4 gives k = 2, the third mark.
  const int k = levelBefore - 1;
  if (!q || k < 0 || k >= int(marks[size_t(slot)].size())) return;
  if (eng::SceneObject* m = marks[size_t(slot)][size_t(k)].get()) q->setPosition(m->position());
  q->setActive(true);
  // Restarts the one-shot effect, so a ring that has already played can play again.
  if (auto* u = q->get<UseOnceNew>()) u->reinit();
}

void heroSkillMgr::clUpSure() {
  sound(26);
  SingtonData& sd = SingtonData::getInstance();
  // Read before paying, because playRing needs the old level.
  const int before = level(sd.s_dataObj(ht), sktp);
  if (!payRaise(sd, ht, sktp)) return;
  sound(17);
  playRing(sktp, before);
  act(showSure, false);
  resetUi(ht);
  if (auto* h = HondMgr::find()) h->afterSkillRaise(ht);
}

void heroSkillMgr::clUpSVideo() {
  sound(26);
  SingtonData& sd = SingtonData::getInstance();
  if (sd.mysaveData.perUpNum <= 0) return;
  // Noted at the tap, as sktp and ht may change while the video plays.
  videoSk_ = sktp;
  videoHt_ = ht;
  // With noAds set the reward is granted at once, through the same path as a watched video.
  if (sd.mysaveData.noAds) {
    rewardVideo();
    return;
  }
  if (auto* g = gomore::Instance.get(); g && g->videoReady()) g->showExVedio(8);
}

// The reward pays for the skill whose confirmation started the video.
void heroSkillMgr::rewardVideo() {
  if (videoSk_ < 0) return;
  const int slot = videoSk_;
  // Cleared before the raise, so a second call for the same video grants nothing.
  videoSk_ = -1;
  SingtonData& sd = SingtonData::getInstance();
  const int before = level(sd.s_dataObj(videoHt_), slot);
  if (!freeRaise(sd, videoHt_, slot)) return;
  sound(17);
  // The marks on screen belong to ht, so the ring is skipped when another hero is shown; that
  // hero's raise still counts.
  if (videoHt_ == ht) playRing(slot, before);
  act(showSure, false);
  resetUi(ht);
  if (auto* h = HondMgr::find()) h->afterSkillRaise(videoHt_);
}

void heroSkillMgr::clQuan(int slot) {
  sound(26);
  SingtonData& sd = SingtonData::getInstance();
  const int lv = level(sd.s_dataObj(ht), slot);
  act(showInfo, true);
  set(infoName, sd.getSkillData(ht, 1, slot, GameData::sk_zd_name));
  set(infoText, sd.getSkillData(ht, lv, slot, lv == 1 ? GameData::sk_zd_show_df : GameData::sk_zd_show_up));
  // The main skill, slot 2, is used by hand and shows no cooldown.
  if (auto* t = infoCd.get()) t->owner()->setActive(slot != 2);
  set(infoCd, "冷却：" + sd.getSkillData(ht, lv, slot, GameData::sk_zd_cd) + "s");
  set(infoKind, slot == 2 ? "手动技能" : "自动技能");
}

void heroSkillMgr::closeSure() { act(showSure, false), sound(26); }
void heroSkillMgr::closeInfo() { act(showInfo, false), sound(26); }

void heroSkillMgr::closePopups() {
  act(showSure, false);
  act(showInfo, false);
}

void heroSkillMgr::clskShow() {
  act(tchSkShow, false);
  SingtonData& sd = SingtonData::getInstance();
  // Saved so that start() keeps the hint hidden from now on.
  sd.mysaveData.ifTchNe8 = false;
  sd.SaveMyData();
}
