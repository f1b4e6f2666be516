#pragma once
// UISetting: the menu scene's controller on "Canvas". Title bar with gold and
// diamonds, the main buttons that open and close the panels, the feature
// locks, the chapter progress and the round map (UISetting_map.cpp).
// Panels are shown by moving them onto the canvas and hidden at
// (-2100, 2100, 0); the round map is switched active instead.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

class SingtonData;
class AudioManager;
class UiTools;
class WarConfig;

class UISetting : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;

  SingtonData* sington = nullptr;  // the process-wide data object
  eng::Ref<AudioManager> audio_m;
  eng::Ref<UiTools> uit;
  eng::Ref<WarConfig> wcf;

  eng::Vec3 onlinePos_hero;
  eng::Vec3 offlinePos_hero{-2100, 2100, 0};
  eng::Vec3 qiyuanLocal;  // where the blessing panel sits when shown

  // Panels (renwu tasks, chengjiu achievements, kapai cards, zhuzao forge,
  // tiaozhan challenges, qiandao sign-in, qiyuan blessings, zhiyuan supply,
  // gongao notice).
  ObjRef hero, shop, setting, renwu, chengjiu, kapai, zhuzao, tiaozhan, qiandao, qiyuan, zhiyuan, gongao;
  ObjRef jiemian, jiemBack;  // the round map (jiemian) and its backdrop
  ObjRef mainBg;             // the main screen's background
  ObjRef btnKp, btnDz, btnTz;  // cards, forge, challenges; child 1 is the lock mark
  ObjRef outGold, outZuan;     // title counters (zuan: diamonds)
  ObjRef jindu1, jindu2;       // chapter progress (jindu)
  ObjRef hdMgr;                // the red-dot badges
  ObjRef tchNe3_1, tchNe3_2;   // hero-panel tutorial marks
  ObjRef warCfg;

  // Round map (sc: chapter; cry: round icon; quan: ring; xian: line).
  ObjRef scrol_sc1, scrol_sc2, scrol_sc3, rdAll_sc1, rdAll_sc2, jiembg1, jiembg2;
  std::vector<ObjRef> lsCry_sc1, lsCry_sc2, lsQuan_sc1, lsQuan_sc2, lsXian_sc1, lsXian_sc2;

  float gpTimer = 0, tmTitl = 0;

  // ---- idle gold (UISetting_pao.cpp; pao: bubble, gua: idle)
  ObjRef goldPage;                      // holds the bubbles and coins
  ObjRef guaGold;                       // the rate label (a text among its children)
  ObjRef guahour, guamini, guasecond;   // the clock's texts
  int num_hour = 0, num_mini = 0, num_second = 0;
  float guaTimer = 0;
  bool ifTimeGo = false;  // the clock runs
  std::vector<int> lsPao;  // the last bubble counts
  void handPaoTime();
  void upPaoTimer();
  void creatPao(int gold);
  void udTimeSemp(int gold);
  int paoClock() const { return num_hour * 3600 + num_mini * 60 + num_second; }
  bool paoWaiting = false;  // handPaoTime found no network time; runs once one arrives

  void start() override;
  void update() override;

  void updateTitle();
  // Cards > 1, forge > 4, challenges > 9 chapter-1 rounds cleared.
  void upFeatureLocks();
  static bool featureOpen(int cleared, int which);  // which: 0 cards, 1 forge, 2 challenges
  // "25" / "35" when the chapter is complete, else cleared + 1.
  static std::string chapterLabel(bool complete, int total, int cleared);
  void upChapterLabels();

  // Opening handlers: hide the main panels, show one, refresh it, sound 25.
  void mainHeroClick();
  void mainShopClick();
  void mainSettingClick();
  void mainRenwuClick();
  void mainCheJiuClick();
  void mainKapaiClick();
  void mainZhuzaoClick();
  void mainQiandaoClick();
  void mainTiaozhClick();
  void mainQiyuanClick();
  void mainZhiyClick();
  void mainGongClick();
  void chaAllUi();
  // Closing handlers: hide one panel, refresh, sound 26.
  void minorChaHero();
  void minorChaShop();
  void minorChaKapai();
  void minorChaSetting();
  void minorChaRenwu();
  void minorChaChej();
  void minochaZhuzao();
  void minochaQiandao();
  void minochaZhiy();
  void minochaTiaozhan();
  void minorChaQiyuan();
  void chaGongao();
  void chaJiemian();
  void roundBtn1();
  // The round map and its backdrop on or off.
  void showMap(bool on);
  void blankClick();
  void clShowNe3_1();
  void quitGame();
  void gotoQQ();
  void DoByReset();
  // Developer grants (no button is bound to them): diamonds, skill points, gold.
  void ATst();

  // ---- round map (UISetting_map.cpp)
  void scene_btn_1();
  void scene_btn_2();
  void ACl_Sc1_Rd(int rd);
  void ACl_Sc2_Rd(int rd);
  void showUI_rd();
  void adapPos();

  bool shown(const ObjRef& panel) const;
  // Out of sight, a panel's shade and box are also switched off, so drawing
  // skips them; the panel's own object (with its screen's manager) stays active.
  static void setShown(eng::SceneObject* panel, bool on);

 private:
  void show(const ObjRef& p);
  void hide(const ObjRef& p);
  void sound(int id);
  void openRound(int chapter, int rd);
  void drawChapter(int chapter);
};
