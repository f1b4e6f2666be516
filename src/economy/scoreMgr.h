#pragma once
// scoreMgr: the achievement screen (chengjiu). Its refresh recounts the
// achievements that follow the current state (heroes, cards, levels, skills,
// chapters) and lays out the 26 rows.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

class scoreBean;
class SingtonData;

class scoreMgr : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> baseLeft, baseRight;
  float delLong = 85;
  bool ifshowTan = false;
  std::vector<eng::Vec3> lsPos;  // 28 slots
  std::vector<eng::Ref<scoreBean>> lsBeans;
  eng::Ref<eng::SceneObject> drop1, showGet;

  void start() override;
  void doInit();
  // The recounts, each a reset and a count from the current state.
  static void upHerLock(SingtonData& sd);
  static void upCardLock(SingtonData& sd);
  static void upHerLv(SingtonData& sd);
  static void upHerSk(SingtonData& sd);
  static void upHerSts(SingtonData& sd);  // relics at the top level
  static void upCardLv(SingtonData& sd);
  // Chapter 1 complete on normal, hard and hell (achievements 18, 20, 22).
  static void upRoundlock(SingtonData& sd);
  static void recountAll(SingtonData& sd);
  void rankAllBeans();
  void showGetUI(int zuan);
  void closeGet();

 private:
  bool built_ = false;
};
