#pragma once
// The hero panel (on "Canvas/hero"): the ten hero buttons, the middle column
// (model, stars, level, name, medal bar, main button), the stats page and
// the three tabs: equipment, skills, relics (sts: shengwu). The scene builder
// fills the references; every change goes through hero_growth / HeroEquip.
#include <array>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

class SingtonData;

class HeroPanel : public eng::Component {
 public:
  using HT = GameData::HeroType;
  using ObjRef = eng::Ref<eng::SceneObject>;
  using TxtRef = eng::Ref<eng::Text>;

  // List order of the hero buttons (lslogoNorm).
  static const std::array<HT, 10> kOrder;

  HT selheroType = HT::Qishi;
  int btn_now = 0;  // 0 equipment, 1 skills, 2 relics

  std::vector<ObjRef> lslogoNorm;  // hero buttons
  std::vector<ObjRef> lsStar;      // six stars
  ObjRef model, mid_card_logo, mid_card_per, mid_btn, mid_btn_price;
  TxtRef mid_level, mid_name, mid_btn_text, mid_card_t1, mid_card_t2;
  ObjRef heroIns, heroEquips, heroSkills, heroSTs;
  TxtRef life_Tx, gong_Tx, wufang_Tx, mofang_Tx, shanbi_Tx, baoji_Tx, hpAdd_Tx, gongAdd_Tx, wfAdd_Tx, mfAdd_Tx,
      gong_type;
  std::array<ObjRef, 3> tabs, tabsOn;  // zb sk sts and their highlighted forms
  ObjRef buzu_gold, buzu_card, upEffObj;
  // Advancement dialog.
  ObjRef upJieShow;
  TxtRef gongTxt;
  std::vector<TxtRef> lsInsObef, lsInsOAft;
  // Relic page and its confirm dialog.
  ObjRef sts_logo, sts_BtnUp, stsCom, stsSure, btnSure;
  TxtRef sts_show, sts_price, stsLock, stsAll, stsNeed;
  std::vector<ObjRef> lsStsQuan;
  ObjRef upQuan1;  // the one-shot ring over the relic mark a raise lights

  void start() override;
  void update() override;

  void open();  // the panel was shown: knight, equipment tab
  void closeEquipPopups();
  void selectHero(HT ht);
  void tab(int bt);
  void up_btn_hero();
  void clUpSts();
  void clUpSure();
  void clUpSVideo();  // the relic video: no reward is offered for it, only the click
  void closeSure();
  void closeUpJie();
  void doByHero(HT ht);
  void resetIns(HT ht);
  void upAllLogo();

 private:
  SingtonData* sd();
  void sound(int id);
  void doByHero_mid(HT ht);
  void doBySelect(int bt, HT ht);
  void resetSts(HT ht);
  void notice(const ObjRef& o);
  void playUpEffect();
  void hideEqInfo();
  void closePagePopups();  // the skill and relic confirms and the skill info
  std::vector<int> fiveValues(HT ht);

  ObjRef notice_;
  float noticeT_ = -1;
};
