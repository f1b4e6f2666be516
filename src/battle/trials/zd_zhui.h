#pragma once
// Trial bullet of TecstApp: curves towards the fixed point (4.9, 0) and
// removes itself there. zhui = chase.
#include "data/Vec.h"
#include "engine/component.h"

class zd_zhui : public eng::Component {
 public:
  float moveSpeed = 0;
  Vector3 destination;
  float targetAngle = 0;
  float circleAngle = 0;  // extra turn away from the aim line, degrees
  float startAngl = 0;
  Vector3 playPos;        // the volley's start point, set by TecstApp

  void start() override;
  void update() override;

 private:
  void face();
};
