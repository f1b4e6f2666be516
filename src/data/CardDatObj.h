#pragma once
// Derived record of one card: texts, price and stats at its saved level.
#include <string>

#include "data/GameData.h"

class CardDatObj {
 public:
  int Id = 0;
  int lv = 0;
  GameData::CardType ct = GameData::CardType::bing;
  std::string name;
  std::string info;
  std::string type;
  bool isMagic = false;
  int hp = 0;
  int atk = 0;
  int wf = 0;  // physical defence
  int mf = 0;  // magic defence
  std::string atkSped;
  int speed = 0;
  int upCost = 0;
  int cost = 0;  // summoning currency in battle
  int cd = 0;
  int focusNum = 0;
  std::string target;

  // Card kind from the id; nothing calls it, setCardIns sets `ct` itself.
  void set() { ct = kindOf(Id); }
  static GameData::CardType kindOf(int id) {
    if (id < 7) return GameData::CardType::bing;
    if (id <= 10) return GameData::CardType::tower;
    return GameData::CardType::fashu;
  }
};
