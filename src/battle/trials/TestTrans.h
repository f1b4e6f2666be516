#pragma once
// Trial script: a beam sprite (huozhu) that stretches from a mouth (zui)
// towards a point 4 units ahead, then folds back. No battle code uses it.
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class TestTrans : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> huozhu;    // the beam sprite
  eng::Ref<eng::SceneObject> zui;       // the mouth it grows from
  float result = 0;                     // beam angle
  Vector3 yuan, xian;                   // root and end points
  Vector2 dir;                          // unit direction root to end
  bool isSheing = false;                // growing
  float shexian_len = 4;                // reach
  Vector2 goDir;                        // where the beam's end moves to
  float start_length = 0;               // the sprite's own width
  float now_length = 0;
  Vector3 scale_huo{1, 1, 1};
  float x_scale_start = 1;
  Vector3 delt_pos{0.95f, 1.22f, 0};    // root offset
  Vector3 shot_pos;                     // root position
  eng::Ref<eng::SceneObject> startqiu;  // ball at the root

  void start() override;
  void update() override;
  void show();
  void show1() {}
  void resetPos();
  void MoveToPoint2D(float spe, float deltaTime, Vector3 thisPos);

 private:
  // Length, scale, direction and rotation of the beam from shot_pos.
  void layOut(float yScale);
};
