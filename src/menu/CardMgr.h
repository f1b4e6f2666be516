#pragma once
// CardMgr: the card screen on "Canvas/kapai". The tiles (CardBean), the
// information panel of the selected card by its kind (bing soldier, ta tower,
// skill spell), the build dialog (buidCfm), the finish-now dialog (buidNow)
// and the not-enough hints (buzu: short of). It also runs the production
// clock of every tile and writes the save at most once a second for all.
#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

class CardBean;

class CardMgr : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;

  GameData::CardType cardType = GameData::CardType::bing;
  int sel_cdID = 0, last_sel_cdID = 0;
  int needZuan = 0, numBuid = 0, maxBuid = 0, perGold = 0;
  eng::Ref<CardBean> cdBean;
  eng::Ref<CardBean> nowBean;  // the tile whose queue the finish-now dialog offers to finish
  float prodTimer = 0;  // frame time towards the next production second

  ObjRef cdname, lvBig, insBing, insTa, insSkill, upEffObj, buidNow, zuanTex, buidCfm, texNum, texGold, btnPlus,
      btnDele, buzu_gold, buzu_zuan, showNe4;  // its main-menu dot goes through badges::set(4)
  // Soldier and tower panel texts, in the order of kStatNames; spell panel texts.
  std::vector<ObjRef> insB, insT;
  ObjRef insB_atkLogo, insT_atkLogo, insSk_damage, insSk_info, insSk_infoUp, insSk_per, insSk_atkLogo;
  std::vector<eng::Ref<CardBean>> lsCardBeans;
  std::vector<ObjRef> lsCardModels;

  // Stat rows of the soldier and tower panels.
  static constexpr int kStats = 11;
  static const char* const kStatNames[kStats];

  void start() override;
  void update() override;

  // Production seconds on the menu's frame time; one save mark per second for all tiles.
  void advance(float dt);
  void doInit();
  void resetDatShow();
  void dobyKapaiBtn();
  void clCard(int id);
  void doByUp(int id);
  void updateShow(int id);
  void showBuidCfm(CardBean* tile, int count, bool ifmax, int max);
  void showBuidNow(CardBean* tile, int zuan);
  void showBuzu(int kind);
  void clBtnPlus();
  void clBtnDele();
  void btnCfmBuid();
  void clBuidYes();
  void clbuidNo();
  void clCfmNo();
  void HideAllModel();
  void ShowModel(int id);
  void TechNe4();
  void doByCard(int id) { updateShow(id); }
  void upBadge();
  CardBean* bean(int id) const;

 private:
  void sound(int id);
  void upCfmTexts();
  bool started_ = false;
  ObjRef hint_;
  float hintT_ = -1;
};
