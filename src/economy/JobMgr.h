#pragma once
// JobMgr: the daily task screen (renwu). Rebuilds the 18 tasks at the first
// refresh after each 06:00 on the device clock, orders them (done first,
// collected last) and lays the rows out in two columns.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "platform/datetime.h"

class jobBean;

class JobMgr : public eng::Component {
 public:
  bool ifshowTan = false;             // some task is done and not collected
  eng::Ref<eng::SceneObject> baseLeft, baseRight;
  float delLong = 85;                 // row spacing
  std::vector<eng::Vec3> lsPos;       // the 18 slots
  std::vector<eng::Ref<jobBean>> lsBeans;
  float upTimer = 0;
  eng::Ref<eng::SceneObject> drop1, drop2, showGet;

  void start() override;
  void update() override;

  void doInit();
  // The tasks are due to be rebuilt: never built, or 24 h or more between the
  // stored boundary and now, either way.
  static bool dayDue(const std::string& timeDayJob, plat::DateTime now);
  void upHerDatas(plat::DateTime now);
  void rankAllBeans();
  void upTan();
  void showGetUI(int gold, int zuan);
  void closeGet();
  // Slot positions (rank 1 first) from the first row's two slots.
  static std::vector<eng::Vec3> slots(eng::Vec3 left, eng::Vec3 right, float spacing, int count);

 private:
  void setBadge();
  bool built_ = false;
};
