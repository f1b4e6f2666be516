/*
 * Runs the menu scene: it sets up the panels, keeps the title counters current and answers the
 * buttons. Panels stay active and are moved between an on-screen point and a parking point, so
 * their managers can be called while hidden. An opening handler parks the main panels, moves its
 * own one in and lets that panel's manager refresh; a closing handler parks one panel and often
 * refreshes what its use may have changed. Progress, currency and the chosen chapter are read from
 * the shared SingtonData, which start() must have fetched before the handlers use it.
 */
#include "menu/UISetting.h"

#include "battle/effects/AudioManager.h"
#include "data/SingtonData.h"
#include "economy/JobMgr.h"
#include "economy/QianMgr.h"
#include "economy/QiyMgr.h"
#include "economy/ShopMgr.h"
#include "economy/ZhiyMgr.h"
#include "economy/net_clock.h"
#include "economy/UiTools.h"
#include "economy/scoreMgr.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "menu/CardMgr.h"
#include "menu/HeroPanel.h"
#include "menu/HondMgr.h"
#include "menu/WarConfig.h"
#include "menu/ZhuzaoMgr.h"
#include "menu/tiaozhan.h"
#include "platform/app_control.h"
#include "platform/log.h"
#include "platform/url.h"

namespace {
// Gives null both for an unset reference and for an object without the component, so callers skip
// the refresh of a panel that has no manager.
template <class T>
T* comp(const UISetting::ObjRef& o) {
  return o ? o->get<T>() : nullptr;
}
void setText(const UISetting::ObjRef& o, const std::string& s) {
  if (auto* t = o ? o->getInChildren<eng::Text>(true) : nullptr) t->text = s;
}
}  // namespace

void UISetting::start() {
  if (auto* o = eng::world().find("uiTools")) uit = o->get<UiTools>()->ref<UiTools>();
  if (auto* o = eng::world().findWithTag(GameData::tagAudio))
    if (auto* a = o->get<AudioManager>()) audio_m = a->ref<AudioManager>();
  sington = &SingtonData::getInstance();
  sington->initDataStart();

  // The canvas's centre: where a panel laid out at the middle shows.
  onlinePos_hero = {eng::world().screenWidth() / 2.0f, eng::world().screenHeight() / 2.0f, 0};
  hide(hero);
  hide(shop);
  hide(setting);
  if (qiyuan) qiyuanLocal = qiyuan->localPosition;

  updateTitle();
  handPaoTime();
  // openRound sets ifBackRd, so a menu started after a round was chosen reopens the map at that
  // chapter instead of the main screen.
  if (sington->ifBackRd) {
    showMap(true);
    auto act = [](const ObjRef& o, bool a) { if (o) o->setActive(a); };
    switch (sington->sceneNum) {
      case 1:
        act(scrol_sc1, true), act(scrol_sc2, false), act(scrol_sc3, false), act(jiembg1, true), act(jiembg2, false);
        break;
      case 2:
        act(scrol_sc2, true), act(scrol_sc1, false), act(scrol_sc3, false), act(jiembg2, true), act(jiembg1, false);
        break;
      case 3:
        showMap(false);
        break;
      default:
        break;
    }
    // With sceneNum 3 this draws nothing, since showUI_rd handles only chapters 1 and 2.
    delay(0, [this] { showUI_rd(); });
  } else {
    showMap(false);
  }
  if (tchNe3_1) tchNe3_1->setActive(sington->mysaveData.ifTchNe3);
  // The HondMgr may not have started yet; it fetches its own data on demand, and the badge value
  // is picked up in its start().
  if (auto* h = comp<HondMgr>(hdMgr)) h->upHerBtnTan();
  upFeatureLocks();
  sington->iffish = false;
  upChapterLabels();
}

void UISetting::update() {
  tmTitl += eng::world().deltaTime();
  // The counters are rewritten about once a second, so a change in gold or diamonds can show up to
  // a second late unless updateTitle is called directly.
  if (tmTitl > 1) {
    tmTitl = 0;
    updateTitle();
  }
  if (paoWaiting && econ::netNow()) handPaoTime();
  if (ifTimeGo) upPaoTimer();
  // An empty gold page is filled again from the stored stamp.
  gpTimer += eng::world().deltaTime();
  // The page is checked about every 30 seconds, and handPaoTime runs only if no child is left on
  // it.
  if (gpTimer > 30) {
    gpTimer = 0;
    if (goldPage && goldPage->childCount() == 0) handPaoTime();
  }
}

void UISetting::updateTitle() {
  // sington is null until start() has run.
  if (!sington) return;
  setText(outGold, std::to_string(sington->mysaveData.getGold()));
  setText(outZuan, std::to_string(sington->mysaveData.getZuan()));
}

bool UISetting::featureOpen(int cleared, int which) {
  static const int kAfter[] = {1, 4, 9};
  // The comparison is strict: cards open at 2 cleared rounds, forge at 5 and challenges at 10. A
  // which outside 0 to 2 counts as closed.
  return which >= 0 && which < 3 && cleared > kAfter[which];
}

void UISetting::upFeatureLocks() {
  const int cleared = sington ? sington->mysaveData.unlock_sc1_lv1 : 0;
  // The order must match the which values of featureOpen, since the loop index is passed straight
  // to it.
  const ObjRef* btns[] = {&btnKp, &btnDz, &btnTz};
  for (int i = 0; i < 3; ++i) {
    eng::SceneObject* b = btns[i]->get();
    if (!b) continue;
    const bool open = featureOpen(cleared, i);
    if (auto* bt = b->get<eng::Button>()) bt->interactable = open;
    if (open && b->childCount() > 1) b->child(1)->setActive(false);
  }
}

std::string UISetting::chapterLabel(bool complete, int total, int cleared) {
  // The label names the round now being played for: 7 cleared gives "8". A locked chapter, stored
  // as -1, gives "0". A complete chapter shows its total instead of going one past it.
  return complete ? std::to_string(total) : std::to_string(cleared + 1);
}

void UISetting::upChapterLabels() {
  const SaveData& s = sington->mysaveData;
  setText(jindu1, chapterLabel(s.ifPassCom_1, 25, s.unlock_sc1_lv1));
  setText(jindu2, chapterLabel(s.ifPassCom_2, 35, s.unlock_sc2_lv1));
  // Chapter 2's padlock (beside its progress on the button) shows while it is locked.
  eng::SceneObject* chapter2 = jindu2 ? jindu2->parent() : nullptr;
  if (eng::SceneObject* lock = chapter2 ? chapter2->find("lock") : nullptr)
    lock->setActive(!s.ifPassCom_2 && s.unlock_sc2_lv1 < 0);
}

bool UISetting::shown(const ObjRef& p) const {
  if (!p) return false;
  // A panel counts as shown when x or y differs from the parking point; z is not compared.
  eng::Vec3 at = p->position();
  return at.x != offlinePos_hero.x || at.y != offlinePos_hero.y;
}

void UISetting::setShown(eng::SceneObject* panel, bool on) {
  if (!panel) return;
  // A panel lacking either part is accepted; the missing one is skipped.
  for (const char* part : {"shade", "box"})
    if (auto* o = panel->find(part)) o->setActive(on);
}

void UISetting::show(const ObjRef& p) {
  if (!p) return;
  setShown(p.get(), true);
  p->setPosition(onlinePos_hero);
}

void UISetting::hide(const ObjRef& p) {
  if (!p) return;
  p->setPosition(offlinePos_hero);
  setShown(p.get(), false);
}

void UISetting::sound(int id) {
  if (auto* a = audio_m.get()) a->playEffct(id);
}

// The sign-in, blessing, supply and notice panels are not among these; each is hidden by its own
// closing handler.
void UISetting::chaAllUi() {
  hide(hero);
  hide(shop);
  hide(kapai);
  hide(setting);
  hide(renwu);
  hide(zhuzao);
  hide(tiaozhan);
  hide(chengjiu);
}

// The hero, shop, settings, cards, forge, sign-in, challenges, blessings,
// supply and notice panels are filled by their own screens; until then they
// open and close as frames.
void UISetting::mainShopClick() {
  // The order matters: chaAllUi parks the shop as well, so show has to follow it. The same holds
  // for the other panels it hides.
  chaAllUi(), show(shop);
  if (auto* s = comp<ShopMgr>(shop)) s->doInit();
  sound(25);
}
void UISetting::mainSettingClick() { chaAllUi(), show(setting), sound(25); }
void UISetting::mainKapaiClick() {
  chaAllUi();
  show(kapai);
  if (auto* c = comp<CardMgr>(kapai)) c->dobyKapaiBtn();
  sound(25);
}
void UISetting::mainZhuzaoClick() {
  chaAllUi();
  show(zhuzao);
  if (auto* z = comp<ZhuzaoMgr>(zhuzao)) z->initStart();
  sound(25);
}
void UISetting::mainQiandaoClick() {
  chaAllUi(), show(qiandao), sound(25);
  if (auto* q = comp<QianMgr>(qiandao)) q->doInit();
}
void UISetting::mainTiaozhClick() {
  chaAllUi(), show(tiaozhan), sound(25);
  // The member tiaozhan hides the class of the same name, hence the leading colons.
  if (auto* t = tiaozhan ? tiaozhan->get<::tiaozhan>() : nullptr) t->doInit();
}
void UISetting::mainQiyuanClick() {
  chaAllUi(), show(qiyuan);
  if (auto* q = comp<QiyMgr>(qiyuan)) q->doInit();
  sound(25);
}
void UISetting::mainZhiyClick() {
  chaAllUi(), show(zhiyuan), sound(25);
  if (auto* z = comp<ZhiyMgr>(zhiyuan)) z->doInit();
}
void UISetting::mainGongClick() { chaAllUi(), show(gongao), sound(25); }

void UISetting::mainHeroClick() {
  chaAllUi();
  show(hero);
  if (auto* h = comp<HeroPanel>(hero)) h->open();
  // The mark inside the panel follows the saved ifTchNe3 at each opening.
  if (tchNe3_2) tchNe3_2->setActive(sington->mysaveData.ifTchNe3);
  sound(25);
}

void UISetting::mainRenwuClick() {
  // Comes before JobMgr::doInit so that the panel is filled from the data as this call leaves it.
  sington->reRankJobDt();
  chaAllUi();
  show(renwu);
  if (auto* j = comp<JobMgr>(renwu)) j->doInit();
  sound(25);
}

void UISetting::mainCheJiuClick() {
  chaAllUi();
  show(chengjiu);
  if (auto* s = comp<scoreMgr>(chengjiu)) s->doInit();
  sound(25);
}

void UISetting::minorChaHero() {
  hide(hero);
  // Hero flags are not recomputed by themselves, so whatever was done in the panel reaches the
  // heroes dot through this call.
  if (auto* h = comp<HondMgr>(hdMgr)) h->upHerBtnTan();
  sound(26);
}
void UISetting::minorChaShop() {
  hide(shop);
  // Fragments bought there may have made a card ready: its dot is redrawn.
  if (auto* c = comp<CardMgr>(kapai)) c->doInit();
  sound(26);
}
void UISetting::minorChaKapai() {
  hide(kapai);
  // Hiding only moves the panel and switches off its shade and box, so the card manager has to be
  // told separately to hide its models.
  if (auto* c = comp<CardMgr>(kapai)) c->HideAllModel(), c->doInit();
  sound(26);
}
void UISetting::minorChaSetting() { hide(setting), sound(26); }
void UISetting::minochaZhuzao() {
  hide(zhuzao);
  if (auto* z = comp<ZhuzaoMgr>(zhuzao)) z->doShutDown();
  sound(26);
}
void UISetting::minochaQiandao() { hide(qiandao), sound(26); }
void UISetting::minochaZhiy() { hide(zhiyuan), sound(26); }
void UISetting::minochaTiaozhan() { hide(tiaozhan), sound(26); }

void UISetting::minorChaRenwu() {
  hide(renwu);
  if (auto* j = comp<JobMgr>(renwu)) j->doInit();
  sound(26);
}

void UISetting::minorChaChej() {
  hide(chengjiu);
  if (auto* s = comp<scoreMgr>(chengjiu)) s->doInit();
  sound(26);
}

void UISetting::minorChaQiyuan() {
  // Hidden by its local position; the next opening moves it back by world position.
  if (qiyuan) qiyuan->localPosition = offlinePos_hero;
  // setShown accepts null, so an unset panel needs no check here.
  setShown(qiyuan.get(), false);
  sound(26);
}

void UISetting::chaGongao() {
  chaAllUi();
  sound(26);
  // Needed on its own, because chaAllUi leaves the notice panel where it is.
  hide(gongao);
}

void UISetting::chaJiemian() {
  sound(26);
  showMap(false);
}

void UISetting::showMap(bool on) {
  // The map and mainBg are switched in opposite directions, so every change between them should go
  // through here.
  if (jiemian) jiemian->setActive(on);
  if (jiemBack) jiemBack->setActive(on);
  // The map covers the whole screen: the backdrop below need not be drawn.
  if (mainBg) mainBg->setActive(!on);
}

void UISetting::roundBtn1() {
  showMap(true);
  sound(25);
}

void UISetting::blankClick() { sound(25); }

// Hides just the main screen's mark. ifTchNe3 is left as it is, so mainHeroClick can still show
// the mark inside the hero panel.
void UISetting::clShowNe3_1() {
  if (tchNe3_1) tchNe3_1->setActive(false);
  mainHeroClick();
}

void UISetting::quitGame() { plat::requestQuit(); }

void UISetting::gotoQQ() { plat::openUrl(GameData::urlQun()); }

// Brings what is on screen in line with replaced save data without restarting the scene. The hero
// flags are recomputed last, after the panels have been refreshed.
void UISetting::DoByReset() {
  showMap(false);
  if (auto* h = comp<HeroPanel>(hero)) h->upAllLogo();
  updateTitle();
  showUI_rd();
  if (auto* c = comp<CardMgr>(kapai)) c->resetDatShow();
  upFeatureLocks();
  upChapterLabels();
  // The dots follow the first-run record.
  if (auto* j = comp<JobMgr>(renwu)) j->doInit();
  if (auto* s = comp<scoreMgr>(chengjiu)) s->doInit();
  if (auto* h = comp<HondMgr>(hdMgr)) h->upHerBtnTan();
}

void UISetting::ATst() {
  plat::logDebug("C");
  sington->mysaveData.setZuan(10000);
  sington->mysaveData.setSkup(1100);
  sington->mysaveData.setGold(110000);
}
