#pragma once
// The card row of card rounds ("kapai"): six slots fill from the right, one
// every 5 s, with cards drawn from the round's deck; any card that has arrived
// is placed for free, and a used card rejoins the row at the back.
#include <array>
#include <vector>

#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class Card_Drag2;

class CardMager : public eng::Component {
 public:
  float cardcd = 4;  // the extra wait of a used card
  std::array<Vector3, 6> posCd{};  // row positions 1-6 (screen points), 1 the front
  std::array<eng::Ref<Card_Drag2>, 6> card_drag{};  // the slots by `which`
  eng::Ref<eng::SceneObject> zhezhao1, zhezhao2;     // placement masks; their left edge is the line
  bool ifClickCard = false;
  int Sel_rank = 0;
  int Sel_CardID = 0;
  std::vector<int> allCardList;  // the deck

  void start() override;
  void update() override;
  void reInitCard();
  void delayInitCd();
  void clickCard(int which);
  void clickCard1() { clickCard(1); }
  void clickCard2() { clickCard(2); }
  void clickCard3() { clickCard(3); }
  void clickCard4() { clickCard(4); }
  void clickCard5() { clickCard(5); }
  void clickCard6() { clickCard(6); }
  void upAfterClick(int which);
  void handleClick();
  void clickAfter(Vector3 temp, int cardId);
  void zhaoBing(float time, Vector3 pos, int cardID);
  void backPosCard();
  void delayClick(float time);
  eng::Ref<eng::SceneObject> getZhe(int cardId);
  void hideAllZhe();
  void reRankCard(int rank);
  // The world x left of which a soldier card may be placed.
  float placementLine(int cardId) const;
  int drawCard() const;
  Card_Drag2* byRank(int rank) const;
  Vector3 rowPos(int rank) const { return posCd[size_t(rank >= 2 && rank <= 6 ? rank - 1 : 0)]; }
  // Screen x a card waits at before it slides in.
  static float offScreenX();

  // The deck of a card round: the base cards and the round's own list.
  static std::vector<int> deckFor(int sceneNum, int roundNum);
};
