#pragma once
// One button of the building bar: shows its card's stock "x"+n; a press
// selects it, a floor tap (or a drag onto the field) places one unit.
#include "engine/component.h"
#include "engine/input.h"
#include "engine/object.h"

class BuidUIMgr;

class buidDrag : public eng::Component, public eng::PointerHandler {
 public:
  int id = 0;
  eng::Ref<eng::SceneObject> model;    // drag preview
  eng::Ref<eng::SceneObject> buidNum;  // the stock text
  eng::Ref<eng::SceneObject> noShow;   // the cover once the stock is used up
  eng::Ref<BuidUIMgr> bdMgr;
  eng::Vec3 herScale{1, 1, 1}, herPos;
  bool ifSel = false;

  void awake() override;
  void update() override;
  void initById(int id);
  // The pointer-down action; the tutorial panels call it too.
  void dobyDown();
  void backToNosel();
  void backToSel();
  void handleClick();
  // Redraws the stock 0.2 s after a placement, resting the button when it ran out.
  void handChuAfter();
  int stock() const;

  void onPointerDown(const eng::PointerEventData&) override;
  void onBeginDrag(const eng::PointerEventData&) override;
  void onDrag(const eng::PointerEventData& e) override;
  void onEndDrag(const eng::PointerEventData& e) override;
  void onDestroy() override;

 private:
  void raise(float scaleSeconds);  // up 11 units in 0.2 s, to 1.1 times the size
  void drawStock();
};
