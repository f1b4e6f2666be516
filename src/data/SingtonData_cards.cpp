// Card stats from the card table at each card's saved level, and the saved hand.
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "platform/log.h"

// Maps card ids to their records, derives a card's stats from the table and edits the saved hand.
// The same id leads to a derived record through card_Obj and to a saved one through sCardObj;
// setCardIns reads the level from the second to fill the first. Derived stats do not follow a
// level change by themselves, so setCardIns has to run again after one.
CardDatObj& SingtonData::card_Obj(int id) {
  CardDatObj* cards[] = {&cardObj_1,  &cardObj_2,  &cardObj_3,  &cardObj_4,  &cardObj_5,
                         &cardObj_6,  &cardObj_7,  &cardObj_8,  &cardObj_9,  &cardObj_10,
                         &cardObj_11, &cardObj_12, &cardObj_13, &cardObj_14, &cardObj_15,
                         &cardObj_16, &cardObj_17, &cardObj_18, &cardObj_19};
  return (id >= 1 && id <= 19) ? *cards[id - 1] : cardObj_1;
}

SavedCardMsg& SingtonData::sCardObj(int id) {
  SaveData& s = mysaveData;
  SavedCardMsg* cards[] = {&s.scardMsg1,  &s.scardMsg2,  &s.scardMsg3,  &s.scardMsg4,  &s.scardMsg5,
                           &s.scardMsg6,  &s.scardMsg7,  &s.scardMsg8,  &s.scardMsg9,  &s.scardMsg10,
                           &s.scardMsg11, &s.scardMsg12, &s.scardMsg13, &s.scardMsg14, &s.scardMsg15,
                           &s.scardMsg16, &s.scardMsg17, &s.scardMsg18, &s.scardMsg19};
  return (id >= 1 && id <= 19) ? *cards[id - 1] : s.scardMsg1;
}

// The stats follow the saved level (a locked card shows level 1); `lv` is
// only recorded.
void SingtonData::setCardIns(int id, int lv) {
  // An id outside 1 to 19 resolves to card 1, whose stats would then be overwritten, so pass a
  // real id.
  CardDatObj& c = card_Obj(id);
  const int saved = sCardObj(id).lv == 0 ? 1 : sCardObj(id).lv;
  auto text = [&](int which) { return getCardData(id, saved, which); };
  auto number = [&](int which) { return CommonSet::strToInt(text(which)); };

  c.Id = id;
  c.lv = lv == 0 ? 1 : lv;
  c.name = text(2);
  c.info = text(3);
  c.type = text(5);
  c.isMagic = text(6) == "是";
  c.atkSped = text(11);
  c.speed = number(12);
  c.cost = number(20);
  c.cd = number(21);
  c.focusNum = number(23);
  c.target = text(24);
  c.ct = CardDatObj::kindOf(id);
  // On this path hp, atk, wf, mf and upCost keep whatever they held before.
  if (c.ct == GameData::CardType::fashu) return;  // spells have no body

  c.hp = number(7);
  c.atk = number(8);
  c.wf = number(9);
  c.mf = number(10);
  c.upCost = number(18);
}

int SingtonData::getCardUnlockNum() {
  int n = 0;
  for (int id = 1; id <= 19; ++id)
    if (sCardObj(id).lv > 0) ++n;
  return n;
}

void SingtonData::huanCfgCd(int id1, int id2) {
  std::vector<int>& hand = mysaveData.lsHandCardCfg;
  int at1 = -1, at2 = -1;
  // Both positions are found before anything is written. With {1, 4, 7}, swapping 4 and 9 gives
  // {1, 9, 7}, and swapping 1 and 7 gives {7, 4, 1}.
  for (int i = 0; i < int(hand.size()); ++i) {
    if (hand[i] == id1) at1 = i;
    if (hand[i] == id2) at2 = i;
  }
  // Without this guard the missing id would land on slot 0.
  if (at1 < 0) {
    plat::logWarn("huanCfgCd: card ", id1, " is not in the hand, nothing swapped");
    return;
  }
  hand[at1] = id2;
  if (at2 >= 0) hand[at2] = id1;
  SaveMyData();
}
