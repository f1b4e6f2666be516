#pragma once
// SystemConfig: hook, fish and depth settings of a configuration the game does
// not use; never created.
#include <vector>

#include "data/util/Scene.h"

struct SystemConfig {
  float DropHookSpeed = 0;
  float RecycleHookSpeed = 0;
  float QuickRecycleSpeed = 0;
  int OfflineEarningsPerLevel = 0;
  float DepthPerLevel = 0;
  float FishSpeed = 0;
  std::vector<Scene> Scenes;
  int DepthPerLevelCountPerScene = 0;
  int MaxFishFoodCount = 0;
  int FindFishAward = 0;
  float GetFishInterval = 0;
  float HookMoveSpeed = 0;
  int MaxFishNetCount = 0;
  int MaxDepthLevel = 0;
  int MaxOffLineEarningsLevel = 0;
};
