/*
 * Turns one plat::randomValue draw into each chance result and searches id lists linearly, so an
 * empty list gives false.
 */
#include "data/util/Calculate.h"

#include <algorithm>

#include "platform/random.h"

bool Calculate::CanCreateFish(float fishProbability) { return plat::randomValue() <= fishProbability; }
int Calculate::GetDir() { return plat::randomValue() <= 0.5f ? 1 : -1; }
bool Calculate::isHaveTheID(const std::vector<int>& idList, int currentId) {
  return std::find(idList.begin(), idList.end(), currentId) != idList.end();
}
