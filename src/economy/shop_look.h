#pragma once
// How a shop item looks: its name and icon by goods id.
#include <string>

#include "data/goodData.h"

namespace shop {

struct Look {
  std::string name, icon;
};
// The box cells' names ("金币", "英雄勋章", ...); empty name for ids they do not show.
Look boxLook(const goodData& gd);
// The daily cells' names ("技能石", "勋章", "碎片", a material's or equipment's name).
Look dailyLook(const goodData& gd);
// "X" followed by the count.
std::string countText(int count);
// Two digits, a leading zero below 10.
std::string two(int n);

}  // namespace shop
