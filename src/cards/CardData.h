#pragma once
// The card a slot card shows: its id and kind (the other fields are kept for
// the card screens and not used in battle).
#include "data/GameData.h"
#include "engine/component.h"

class CardData : public eng::Component {
 public:
  int id = 0;
  GameData::CardType cardType = GameData::CardType::bing;
  int lv = 0, level = 0, price = 0, cd = 0, hp = 0, gong = 0, wuFang = 0, moFang = 0, logoPos = 0;
  float xishu = 0;
  bool isMagic = false;
};
