#pragma once
// The building bar of defence-line rounds ("buid": build): one button per
// card of the battle's building loadout, placing units from the saved stock.
#include <vector>

#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class buidDrag;

class BuidUIMgr : public eng::Component {
 public:
  static constexpr float kSoldierLine = 15;  // soldiers stand left of this world x

  std::vector<eng::Ref<eng::SceneObject>> lsBdBtns;    // the five buttons, in bar order
  std::vector<eng::Ref<eng::SceneObject>> lsBdBtnOn;   // the buttons in use this battle
  eng::Ref<eng::SceneObject> zhezhao1, zhezhao2;

  void start() override;
  void showWhat();
  void allBtnBack();
  void clickAfter(Vector3 temp, int cardId, buidDrag& buid);
  void zhaoBing(float time, Vector3 pos, int cardID);
  void hideAllZhe();
};
