#pragma once
// One reward, shop row or drop entry.
#include <string>

#include "platform/json_io.h"

struct goodData {
  // 1 gold, 2 diamonds, 3 skill-up points, 4 crystal marks, 5 hero medals,
  // 6 card fragments, 7-12 equipment, 15 material, 16 lucky coins
  int goodId = 0;
  int secId = 0;  // hero index, card id, equipment id or material id
  int count = 0;
  int priceZuan = 0;
  int priceGold = 0;
  bool ifBuy = false;
  int ii = 0;    // slot index
  int perc = 0;  // drop chance in percent

  void setInsBox(int gid, int sid, int cont) { goodId = gid; secId = sid; count = cont; }
  void setInsDays(int gid, int sid, int cont, int zuan, int gold) {
    setInsBox(gid, sid, cont);
    priceZuan = zuan;
    priceGold = gold;
  }
  std::string toString() const {
    return "ID:" + std::to_string(goodId) + " secId:" + std::to_string(secId) + " count:" + std::to_string(count);
  }

  CG_JSON_FIELDS(goodData, goodId, secId, count, priceZuan, priceGold, ifBuy, ii, perc)
};
