#pragma once
// The drops of the result dialog: grants the drop list of a victory and pops
// its three pictures in.
#include "data/goodData.h"
#include "engine/component.h"
#include "engine/object.h"

class SingtonData;

class SuccedMgr : public eng::Component {
 public:
  SingtonData* sington = nullptr;
  eng::Ref<eng::SceneObject> dropNode;  // hidden on defeat
  eng::Ref<eng::SceneObject> drop1;     // the round's special drop: an image with a text child
  eng::Ref<eng::SceneObject> drop2;     // gold
  eng::Ref<eng::SceneObject> drop3;     // diamonds

  void start() override;
  void doShow(bool sucess);
  // Grants one record and saves, an unknown goods id included.
  void getGood(const goodData& gd);
  void delShow(float tm, eng::Ref<eng::SceneObject> gd);
};
