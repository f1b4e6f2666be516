#pragma once
// Scene: the pools of one scene of the unused hook-and-fish configuration.
#include <vector>

#include "data/util/Pool.h"

struct Scene {
  int fishTypeCount = 0;
  std::vector<Pool> Pools;
};
