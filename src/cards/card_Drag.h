#pragma once
// The pointer script on each hand slot card ("card1".."card3"): a press
// raises the slot, a drag carries a preview and places where it is let go.
#include "engine/component.h"
#include "engine/input.h"
#include "engine/object.h"

class UIManager;
class CardData;

class card_Drag : public eng::Component, public eng::PointerHandler {
 public:
  eng::Ref<eng::SceneObject> model;  // drag preview
  int which = 0;                     // slot 1-3, from the object's name

  void awake() override;
  // The pointer-down action; the tutorial panels call it too.
  void onClic();

  void onPointerDown(const eng::PointerEventData&) override;
  void onBeginDrag(const eng::PointerEventData&) override;
  void onDrag(const eng::PointerEventData& e) override;
  void onEndDrag(const eng::PointerEventData& e) override;
  void onDestroy() override;

 private:
  CardData* data();
};
