#pragma once
// ZhiyMgr: the daily supply screen on "Canvas/zhiyuan" (zhiy: supply). A strip
// of the day's 50 items claimed in order with one button; a cooldown on the
// device clock follows each claim. Decides red dot 8.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

class ZhiBean;

class ZhiyMgr : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;
  static constexpr float del = 164;  // cell spacing along x
  static constexpr const char* kCellTemplate = "zhiBean";

  ObjRef good1;     // where the first cell sits, and its scale
  ObjRef beanBase;  // the cells' parent
  ObjRef scrCont;   // the scrolled content
  eng::Vec2 recCont;  // the view's size (read at the start)
  ObjRef btnGet;
  ObjRef tmObj1;    // the countdown
  eng::Ref<eng::Text> tmfen, tmmiao;  // minutes, seconds
  eng::Ref<eng::SceneObject> perBar;  // the cooldown bar
  eng::Vec3 perStar{1, 1, 1};         // its full scale

  bool ifLock1 = false;  // a countdown runs
  int tmLeft1 = 0;
  float timer1 = 0, timerBar = 0;
  std::vector<eng::Ref<ZhiBean>> lsShow;

  void start() override;
  void update() override;

  void doInit();
  void clBtnGet();

 private:
  void setBeanByLs();
  void upUIbyData();
  void showTime();
  void setDot(bool on);
  int dot_ = -1;
  bool canClaim_ = false;
  bool started_ = false;
};
