#pragma once
// LocalList: an index and a list of texts; never created (see SanOneData.h).
#include <string>
#include <vector>

struct LocalList {
  int l0_Index = 0;
  std::vector<std::string> locstrlist;
};
