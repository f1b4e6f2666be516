#pragma once
// Pool: a fish pool of the unused hook-and-fish configuration (SystemConfig.h).
#include <vector>

struct Pool {
  int MinNum = 0;
  int MaxNum = 0;
  std::vector<int> FishIDs;
};
