#pragma once
// EquipHuan (huan: exchange): the compare popup of a replacement. The worn
// piece on the left, the candidate on the right with its replace button.
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

class HeroEquip;

class EquipHuan : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;
  using TxtRef = eng::Ref<eng::Text>;

  int id = 0;     // the candidate
  int idOld = 0;  // the worn piece
  eng::Ref<HeroEquip> uim;
  // Worn piece (left) and candidate (right, the "2" fields).
  TxtRef insName, insTxt1, insTxt2, stName, stIns1, stIns2, stIns3;
  TxtRef insName2, insTxt1_2, insTxt2_2, stName2, stIns1_2, stIns2_2, stIns3_2;
  ObjRef insLogo, nodeSuit, insLogo2, nodeSuit2, btnHan;

  void setByPar(int candidate, int worn);
  void showEquip(int candidate, int worn);
  void clHuan();  // swap the candidate in
  void close();
};
