#pragma once
// One slot of the card row: waits, slides in from the right, then takes
// presses and drags.
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/input.h"
#include "engine/object.h"

class CardMager;

class Card_Drag2 : public eng::Component, public eng::PointerHandler {
 public:
  static constexpr float kSpeed = 15 * 22.2f;  // field units a second while sliding in

  eng::Ref<eng::SceneObject> model;  // drag preview
  eng::Ref<CardMager> card_m;
  Vector3 posEnd;  // the row position it heads for
  int cardID = 0;
  int rank = 0;    // row position 1-6
  int which = 0;   // slot 1-6
  int step = 0;    // 0 waiting, 1 sliding in, 2 ready
  float waitTime = 0;

  void start() override;
  void update() override;
  void doInit(int id);
  Vector3 getEndpos(int r) const;
  void backPosCard();
  // Waits off screen for `wait` seconds, then slides to posEnd.
  void sendBack(float wait);

  void onPointerDown(const eng::PointerEventData&) override;
  void onBeginDrag(const eng::PointerEventData&) override;
  void onDrag(const eng::PointerEventData& e) override;
  void onEndDrag(const eng::PointerEventData& e) override;
  void onDestroy() override;
};
