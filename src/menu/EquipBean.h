#pragma once
// EquipBean: one tile of the forge, one equipment id. It shows the piece, its
// stock and a red dot (yuan) when the piece can be forged at least once; a
// press selects it as the forge's target.
#include "data/GameData.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

class ZhuzaoMgr;

class EquipBean : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;

  int id = 0;  // set by the scene
  GameData::EquipType eqType = GameData::EquipType::wuqi;
  bool ifHong = false;  // the red dot is shown (hong: red)
  ObjRef yuan, logo, kuang;
  eng::Ref<eng::Text> num;  // stock
  eng::Ref<ZhuzaoMgr> zhuzMgr;

  void start() override;
  // Red dot, stock and the selection frame (selected: the forge's target).
  void resetShow(int selected);
  void onPress();
};
