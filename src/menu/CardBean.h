#pragma once
// CardBean: one tile of the card screen (kapai). Logo, level, fragments and
// stock of one card; unlock and upgrade with fragments (sp: suipian, the
// fragments); the production queue into stock (buid: build, yesBuid the
// stock, nowBuid the queue). Production seconds come from the card screen's
// clock (CardMgr::advance), so every tile ticks in the same frame.
#include <string>

#include "data/GameData.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

class CardMgr;
struct SavedCardMsg;

class CardBean : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;

  int id = 0;  // card id 1 to 19 (set by the scene)
  int cdlv = 0;
  GameData::CardType cardType = GameData::CardType::bing;
  int maxBuid = 0;
  int perTime = 0;
  int spNeed = 0, spTotol = 0;
  bool ifHong = false;   // red dot (hong: red)
  bool ifCanLock = false;
  bool ifSel = false;
  int tmAll = 0;  // seconds left for the whole queue
  int tmPer = 0;  // seconds spent on the unit in work
  eng::Vec3 scaleBegin{1, 1, 1};

  eng::Ref<CardMgr> mgr;
  ObjRef logo, spLogo, buidNum, lvTxt, yuan, kuang, btnUp, btnUpTxt, howLockTxt, upLogo, upTxtSp, spAll, spUpNeed,
      upTxtLock, btnBuid1, btnBuid2, btnDelet, timerNode, tm_fen, tm_miao;

  void start() override;
  void update() override;

  void initData();
  void startShow();
  void startUptm();
  void onClickDown();
  void dobyClick();
  void backToBeagin();
  void clUpCard();
  void clBuid();
  void clBuidTch1();
  void clBuidTch12();
  bool cfmBuid(int count);
  void clBuidNow();
  bool clYesNow(int zuan);
  void clDelet();
  void handUnlock();
  // One production second; true when the save record changed.
  bool productionSecond();

  int unitPrice() const;  // gold for one unit at the card's level now
  int getZuan() const;    // the finish-now price
  SavedCardMsg& rec() const;

 private:
  void select(bool effects);
  void updateByUp();
  void showTime();
  void endProduction();
  void setButton(const ObjRef& b, const std::string& sprite);
  void openBuild(int count, int most);
  float punch_ = 0;
};
