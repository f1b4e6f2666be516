#pragma once
// HondMgr (hong dian: red dot) on "Canvas/hdMgr": every red dot of the menu.
// The nine main-button dots are decided by their screens through badges::set
// (heroes, index 1, is decided here); this shows them. The hero panel's dots
// (tabs, main button, equipment slots, one per hero in the list) come from
// per-hero flags kept in HeroData::heroMsg, recomputed only on the calls
// below, never every frame. Each flag asks the action it stands for, so a dot
// shows exactly when that action would succeed.
#include <array>

#include "data/GameData.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

class SingtonData;

class HondMgr : public eng::Component {
 public:
  using HT = GameData::HeroType;
  using ObjRef = eng::Ref<eng::SceneObject>;

  // The order every all-heroes step runs in, and of lsHeroHd / lsHeroGet.
  static const std::array<HT, 10> kOrder;

  SingtonData* sington = nullptr;
  std::array<ObjRef, 10> lsHeroHd;   // the hero list's dots
  std::array<ObjRef, 10> lsHeroGet;  // the hero list's "not obtained" marks (none for the knight)
  ObjRef herEqHd, herEqHds, herSkHd, herSkHds, herStHd, herStHds;  // tabs, plain and highlighted
  ObjRef herUpLkHd;                  // the main button (unlock, level up, advance)
  ObjRef herWqHd, herFjHd, herSpHd;  // weapon, armour, accessory slots
  // Main-menu dots of index 1 to 9.
  std::array<ObjRef, 9> btnTan;  // btnHerTan btnZhuzTan btnQifuTan btnKapTan btnShopTan btnJobsTan btnQianTan btnBujiTan btnChengTan
  bool ifEqHd = false, ifSkHd = false, ifBtnHerTan = false;

  // The menu's own (on UISetting.hdMgr), or null outside the menu.
  static HondMgr* find();
  // After a skill level was bought: skill flags, the skill tab and list dots.
  void afterSkillRaise(HT ht);

  void start() override;
  void onDestroy() override;

  void setBtnTan(int type, bool ifshow);
  // 1 equipment tabs, 2 skill tabs, 3 relic tabs, 4 the main button.
  void setHeroQian(int type, bool ifshow);
  void upHerBtnTan();   // every hero's flags, then the heroes dot
  void upAllHerLogo();  // every hero's flags, then the list dots
  void setLanHd(HT ht);    // the hero's equipment flags and the slot dots
  void setLanEqHd(HT ht);  // the equipment tab dots from the flag as it is
  void setLanSkHd(HT ht);  // the skill tab dots from the flag as it is
  void setUpHd(HT ht);     // the hero's main-button flag and its dot
  void upAllSkStat();

  // ---- the flags, on the save (also for tests)
  static void upLanEqStat(SingtonData& sd, HT ht);
  static void upLanSkStat(SingtonData& sd, HT ht);
  static void upHerUpStat(SingtonData& sd, HT ht);
  static void upHerStatEnd(SingtonData& sd, HT ht);
  // All four for every hero; true when some hero's list flag is set.
  static bool upAllFlags(SingtonData& sd);
  static int listIndex(HT ht);  // in kOrder, -1 for other kinds

 private:
  SingtonData& sd();
  void setLogoHd(HT ht);
  void setLogoAll();
  void setHerBtn();
  bool registered_ = false;
};
