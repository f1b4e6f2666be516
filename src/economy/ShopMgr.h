#pragma once
// ShopMgr: the shop screen on "Canvas/shop". Six daily goods (rolled at the
// 06:00 boundary of the network time), the ten-video special offer (tejia),
// three boxes (the video box, the diamond box and the key box, shen) opened
// into a panel of item cells, and the currency exchanges. Box items are
// granted the moment a box opens; the panel only shows them, after the box's
// opening animation (beike: the chest), and a tap skips the animation.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/goodData.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "platform/datetime.h"

class goodBean;
class boxGoodBean;

class ShopMgr : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;
  static constexpr int jiliCd = 180;     // seconds between video boxes (device clock)
  static constexpr int cdShen = 172800;  // the key box's free opening: every 48 h of network time

  int nowOpenBox = 0;      // 1 video box, 2 diamond box, 3 key box
  bool ifOpenMore = false;  // the open box's extra items were taken
  std::vector<goodData> lsBox1;  // the items of the box being shown

  // Countdowns: video box, key box, special offer.
  bool ifadtmgo = false, ifTmGo = false, ifLockGao = false;
  int timAdbj = 0, timShen = 0, tmLeftGao = 0;
  float timerAd = 0, timer1 = 0, timerGao = 0;

  std::array<eng::Ref<goodBean>, 6> goodBeans;
  std::array<eng::Ref<boxGoodBean>, 7> lsGoods;
  std::array<eng::Vec3, 7> lsPos{};
  ObjRef baseStart;
  ObjRef xingnum, txtWait;
  ObjRef btnTejia, tejiaTex, tmObjGao, fenGao, miaoGao;
  ObjRef btnBox1, txtBox1, txtBoxFree, timerBox1, adFen, adMiao;
  ObjRef shenLock, shenFree, shenzuan, tmObj1, tmshi, tmfen, tmmiao;
  ObjRef panlShowBox, btnMoreVedio;
  ObjRef buzu_gold, buzu_zuan, showSale;
  // The chests of the opening panel: lan the video box, fen the diamond box,
  // jin the key box; the Open objects play once (UseOnceNew), the Idle ones stay.
  ObjRef lanOpen, lanIdle, fenOpen, fenIdle, jinOpen, jinIdle;
  ObjRef boxPershow1, boxPershow2, boxPershow3;  // what each box holds, and how often

  void start() override;
  void update() override;

  // The refresh: hides the panel, then redraws every part from the save.
  void doInit();
  // The refresh without touching the opening panel.
  void refresh();
  // Rolls new daily goods when the network day turned (or the stored day lies
  // ahead of it, or the list holds a good that cannot be granted); true when it did.
  bool upDayGoods(plat::DateTime net);

  // ---- buttons
  void clTejia();
  void clBoxJl();
  void clBoxZuan();
  void clBoxShen();
  void clVedioMore();
  void getAll();
  void shutBoxOp();
  void clBuyk5() { exchange(100, 1000); }
  void clBuyw15() { exchange(300, 3000); }
  void clBuyw25() { exchange(500, 5000); }
  void clXing();
  void clShowSal();
  void chaShowSal();
  void clPershow1() { showPershow(1); }
  void clPershow2() { showPershow(2); }
  void clPershow3() { showPershow(3); }
  void chaPershow();
  void clAudio();
  // A tap on the opening panel: the chest and the cells jump to where the
  // animation would leave them.
  void skipOpen();
  // True while a chest opens or a cell is still on its way in.
  bool opening() const;

  // ---- rewarded videos (types 2, 3, 5, 6)
  void rewardTejia();
  void rewardDayOne();
  void rewarBoxji();
  void rewardMore();

  void showBuzu(int type);  // 1 gold, 2 diamonds
  static void sound(int id);
  // Redraws the menu's gold and diamond counters.
  static void upTitle();

 private:
  void exchange(int zuan, int gold);
  void showBoxOpen(int which);
  void flyIn(int cell, float after);
  // The box animation: the chosen chest opens, its idle chest follows.
  void showBeike(int which);
  // Stops the animation and the fly-ins still to come (the panel closes).
  void stopOpening();
  void showPershow(int which);
  static std::string flyName(int cell) { return "fly" + std::to_string(cell); }
  void upTejia(plat::DateTime dev);
  void upBoxJl(std::optional<plat::DateTime> net, plat::DateTime dev);
  // The video box's new day (on the network time and the device clock both):
  // five boxes again. True when it turned.
  bool boxJlDay(plat::DateTime net, plat::DateTime dev);
  void upShen(std::optional<plat::DateTime> net);
  void upDagsByLs();
  void grantRange(size_t from, size_t to);
};
