#pragma once
// ZhuzaoMgr (zhuzao: forging): the forge on "Canvas/zhuzao". A piece is made
// from lower pieces, optionally a material (cai), and gold, as its
// EquipsData row says. The rules work on the save; the component draws the
// tiles (EquipBean), the recipe view and the three info popups.
#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

class SingtonData;
class EquipBean;

class ZhuzaoMgr : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;
  using TxtRef = eng::Ref<eng::Text>;

  // One row of the table. A cell that is 0, empty or out of range makes the
  // piece one that cannot be forged (valid false), so no count divides by it.
  struct Recipe {
    int lower = 0, lowerNeed = 0;  // material1 x material_amount
    int cai = 0, caiNeed = 0;      // material2 x material2_amount; cai 0 = none
    int gold = 0;                  // coin_cost
    bool valid = false;
  };
  static Recipe recipe(SingtonData& sd, int id);
  static int equipStock(SingtonData& sd, int id);
  static int caiStock(SingtonData& sd, int id);
  // Pieces forgeable now from the live stocks and gold; 0 without a recipe.
  static int maxCount(SingtonData& sd, int id);
  // Whether the recipe's pieces and material suffice (gold aside).
  static bool canHech(SingtonData& sd, int id);
  static bool forgeableOnce(SingtonData& sd, int id);
  // The main-menu dot: any piece forgeable, bar the first of each kind.
  static bool ifShowTan(SingtonData& sd);
  // Spends, grants and counts n pieces of id in one save mark; n is cut to
  // what the stocks allow now. Returns the pieces made.
  static int forge(SingtonData& sd, int id, int n);
  // The record of pieces forged at least once: a new id is noted (true);
  // every piece with a recipe forged once reaches the all-pieces achievement.
  static bool noteForged(SingtonData& sd, int id);
  static bool forgedAll(SingtonData& sd);

  int showID = 3;
  Recipe rec;
  int numHeAll = 0, allNcai = 0, numHeMax = 0, numAddAft = 0;
  bool canHechNow = false;
  int InsID = 0;  // the id in the open popup (-1: gold)
  std::array<bool, 69> lsEqHdStat{};

  std::array<ObjRef, 3> tabs, tabsOn, nodes;  // btWq btFj btShi, _s forms, wqNode fjNode shiNode
  std::vector<eng::Ref<EquipBean>> lsEqBeans;
  ObjRef logoZao, heLeft, heRight, midNode, midlogo, btnHech;
  TxtRef zaoName, txtNeed, txtAll, txtGold, nCaiNeed, nCaiAll, txtUp;
  ObjRef equipShow, equipShowSuit, equipShowCai;
  ObjRef insLogo, stLogo, caiLogo;
  TxtRef insName, insTxt1, insTxt2, insDetails, stName, stTxt1, stTxt2, stType, stIns1, stIns2, stIns3, caiName,
      caiDetail;

  void start() override;

  void initStart();
  void doShutDown();
  void clEquip(int id);
  void clTab(int kind);  // 0 weapons, 1 armour, 2 accessories
  void clAdd();
  void clJian();
  void clZhuzao();
  void clLogoShow();
  void clHerLeft();
  void clHerMid();
  void clHerRight();
  void closePopups();
  void resetBeans();

 private:
  void sound(int id);
  void showTab(int kind);
  void openPiece(int id);
  void openPopup(const ObjRef& p);
};
