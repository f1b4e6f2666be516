#pragma once
// The shop's random goods: the six daily goods and the box contents with their
// counters (every 5th diamond box and every 10th key box carry a better first
// item). Draws come from the game's shared generator (seedable in tests).
#include <vector>

#include "data/goodData.h"

struct SaveData;

namespace shop {

// One of the four equipment ids of kind 7, 8 or 9 (equal chances); 0 otherwise.
int equipOfKind(int kind);
// The daily video item (its diamond price is only shown).
goodData rollVideoItem();
// A daily item bought for diamonds or gold.
goodData rollDailyItem();
// The six daily goods: the video item, then five bought items with ii 1..5.
std::vector<goodData> rollDailyGoods();
// One box item: 1 video box, 2 diamond box, 3 key box, 4 diamond-box bonus,
// 5 key-box bonus, 6 the last video boxes of a day. Any other type: empty.
goodData rollBoxItem(int type);
// The items of box `which` (1 video, 2 diamond, 3 key), advancing the box's
// counter in `s`. The video box reads boxJlLeft already reduced for this box.
std::vector<goodData> rollBox(SaveData& s, int which);
// How many of a box's items a collection grants: all once the extra video was
// taken, else five for the key box and three for the others.
int itemsGranted(int which, bool more, int rolled);

}  // namespace shop
