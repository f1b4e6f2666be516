#pragma once
// Waypoint walker (yanmo = rock demon): one of four fixed routes picked at
// random, ending for good at (-2.6, 0.5, 1).
#include <array>

#include "data/Vec.h"
#include "engine/component.h"

class YanmoMove : public eng::Component {
 public:
  using Route = std::array<Vector3, 3>;
  Route wayPoints1{{{11, 3, 1}, {0, 3, 1}, {-2.6f, 0.5f, 1}}};
  Route wayPoints2{{{12, 3, 1}, {0, 2, 1}, {-2.6f, 0.5f, 1}}};
  Route wayPoints3{{{12, -3, 1}, {0, -2, 1}, {-2.6f, 0.5f, 1}}};
  Route wayPoints4{{{11, -3, 1}, {0, -3, 1}, {-2.6f, 0.5f, 1}}};
  Route wayPoints;
  int index = 0;

  void start() override;
  void update() override;
};
