#pragma once
// Calculate: three small helpers of an unused fishing feature; nothing calls them.
#include <vector>

class Calculate {
 public:
  // A uniform draw from 0 to 1 is at most the probability.
  static bool CanCreateFish(float fishProbability);
  // 1 or -1, even odds.
  static int GetDir();
  static bool isHaveTheID(const std::vector<int>& idList, int currentId);
};
