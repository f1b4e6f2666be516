#pragma once
// QianMgr: the 28-day sign-in screen on "Canvas/qiandao" (qian: sign-in). On
// the network clock; nothing is claimable before a network time has arrived.
// Registers rewarded-video types 7 (make-up) and 9 (doubled); decides red dot 7.
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

class qianBean;

class QianMgr : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;
  int dayWhich = 0;  // today's day of the cycle; 0 without a valid time
  std::vector<eng::Ref<qianBean>> lsQBean;
  ObjRef btnGet, btnGet2;  // claim today, double today
  ObjRef msgShow, msgbg1, msgbg2;
  eng::Ref<eng::Text> texShow;
  eng::Ref<eng::Text> txtDay;  // "第N天" / the waiting notice
  eng::Ref<qianBean> qianb;    // the entry whose make-up video plays
  // Its day, for a video that ends after the scene changed (the entry is gone).
  static inline int buDay = 0;

  // Registers the video rewards while the scene is built, before any start
  // hands out a reward a video earned during the scene change.
  void awake() override;
  void start() override;
  // Refreshes once the network time arrives while the screen waits for it.
  void update() override;
  void doInit();
  void clGet();
  void clGetDoub();
  void rewardDouble();
  void rewardBuqian();
  void showMsg(int which);
  static const char* itemText(int which);

  void sound(int id);
  void redrawTitle();

 private:
  bool claimable_ = false;
};
