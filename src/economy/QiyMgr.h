#pragma once
// QiyMgr: the blessing screen (qiyuan, the goddess's wishes) on
// "Canvas/qiyuan". Three wishes with daily limits and cooldowns on the device
// clock (diamonds, an item, a video wish) and the lucky-coin draw. Prizes
// are granted at once; the reward panel only shows them.
#include <array>
#include <string>
#include <vector>

#include "data/goodData.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

struct QiyData;

class QiyMgr : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;
  ObjRef btnZuan, btnWu, btnGao;
  ObjRef tmObj1, tmObj2, tmObjAd;
  ObjRef tmfenZuan, tmmiaoZuan, tmfenWu, tmmiaoWu, fenAd, miaoAd, txtGao;
  ObjRef txtZuanLeft, txtWuLeft, txtGaoLeft, txtLuck;  // uses left today, coins held
  bool ifLock1 = false, ifLock2 = false, ifLockGao = false;
  int tmLeft1 = 0, tmLeft2 = 0, tmLeftAd = 0;
  float timer1 = 0, timer2 = 0, timerAd = 0, tim = 0;
  bool ifshowTanz = false, ifshowTanw = false;

  ObjRef showGet;
  std::array<ObjRef, 10> lsShow;
  std::vector<int> lsSele;
  std::vector<goodData> lsGoods;
  ObjRef cirform, txtLcuk, txtLcukShow, msgShow;
  int luckNum = 0;

  void start() override;
  void update() override;

  void doInit();     // daily reset when due, then the buttons
  void upUIbyData();
  void clZuan();
  void clWu();
  void clGao();
  void rewardVedio();  // reward type 4
  void clToubi();      // opens the lucky-coin dialog
  void showCirfom();
  void addNum();
  void delNum();
  void clYesCfm();
  void clMsg();   // the help panel
  void chaMsg();  // closes it
  void audYes();  // the click alone
  void chaShowGet();
  void chaCirform();
  void showUIGet();
  static void getGood(const goodData& gd);

 private:
  void wish(QiyData& q, bool item);
  void stopReveals();
  static std::string revealName(size_t slot);
  void upLuckTexts();
};
