#pragma once
// The skill-energy meter (MSK panel): one point a second up to 90, drawn as
// three bars of 30 with charge markers (bao) and masks (zhe).
#include "engine/component.h"
#include "engine/object.h"

class SingtonData;
namespace eng { class Image; }

class MSKpanal : public eng::Component {
 public:
  SingtonData* sington = nullptr;
  eng::Ref<eng::SceneObject> tiao1, tiao2, tiao3;
  eng::Ref<eng::SceneObject> bao1, bao2, bao3;
  eng::Ref<eng::SceneObject> zhe1, zhe2, zhe3;
  eng::Ref<eng::Image> t1, t2, t3;
  float timer = 0;   // since the last redraw
  float timer2 = 0;  // since the last energy point
  int baseDounum = 30;

  void start() override;
  void update() override;
  void upPanel();
};
