#pragma once
// The equipment tab of the hero panel: three slots (weapon, armour,
// accessory), the pool of stocked pieces that fit, the detail popup and the
// one-key buttons. Stock (SaveData::lsEquip, index id - 1) counts unworn
// pieces only: every move keeps stock + worn constant.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/GameData.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

class SingtonData;
class EquipHuan;
struct SavedHeroMsg;

class HeroEquip : public eng::Component {
 public:
  using HT = GameData::HeroType;
  using ET = GameData::EquipType;
  using ObjRef = eng::Ref<eng::SceneObject>;
  using TxtRef = eng::Ref<eng::Text>;
  static constexpr int kPoolCells = 17;

  // ---- rules on the save
  static bool validId(int id) { return id >= 1 && id <= 68; }
  static bool fits(HT ht, int id, ET kind);
  static int stock(SingtonData& sd, int id);
  static int& worn(SavedHeroMsg& s, ET kind);
  // Stocked ids that fit the hero's slot, ascending.
  static std::vector<int> poolIds(SingtonData& sd, HT ht, ET kind);
  // Puts stocked piece id on; a piece worn there goes back to the stock.
  static bool equip(SingtonData& sd, HT ht, int id);
  static bool takeOff(SingtonData& sd, HT ht, ET kind);
  // Highest stocked fitting id per kind (weapon, armour, accessory).
  static bool oneKeyEquip(SingtonData& sd, HT ht);
  static bool takeAllOff(SingtonData& sd, HT ht);
  // "#55FF00" when the worn pieces complete the suit, else "#4F6A6A".
  static eng::Color suitColour(bool complete);
  // The piece's value lines by kind; `life` leads an accessory's value.
  static std::pair<std::string, std::string> valueLines(SingtonData& sd, int id, const std::string& life);
  // The suit texts of a suit piece (name, physical, magic, life, life), else null.
  static const std::vector<std::string>* suitLines(int id);

  HT ht = HT::Qishi;
  ET selEqType = ET::wuqi;
  std::vector<int> lsEqIds;  // the pool's ids
  std::array<ObjRef, 3> slots;  // eqObj_jian, eqObj_kai, eqObj_jie
  ObjRef eqPool, eqIns1;
  eng::Ref<EquipHuan> eqIns2;  // the compare popup of a replacement
  bool ifDelSelf = false;      // the pool replaces the worn piece
  TxtRef poolEmpty;  // shown when nothing in stock fits
  std::vector<ObjRef> lsEqShow;
  TxtRef insName, insTxt1, insTxt2, stName, stIns1, stIns2, stIns3;
  ObjRef insLogo, nodeSuit, btnChuan, btnTuo, btnHuan;
  int showId = 0;
  // The equipment info box: shown at its place by the slots' info buttons,
  // hidden off screen (as the menu hides its panels).
  ObjRef eq_info;
  eng::Vec3 onlinePos_eqInfo{0, 0, 0};
  static constexpr eng::Vec3 kOfflinePos{-2100, 2100, 0};

  void resetEquips(HT h);
  void clSlot(int slot);  // 0 weapon, 1 armour, 2 accessory
  void clPoolPos(int pos);
  void clChuan();
  void clTuo();
  void clHuan();
  void clTihuan(int id);  // the compare popup's replace: the worn piece goes back
  void AonekeyChuan();
  void AonekeyTuo();
  void closePool();
  void closeIns();
  void infoEq_btn_jian() { showEqInfo(); }
  void infoEq_btn_kai() { showEqInfo(); }
  void infoEq_btn_jie() { showEqInfo(); }
  void hideEqInfo();
  bool eqInfoShown() const;
  void AreMakeEq();  // the info box's button: the equip click alone
  // The pool and both popups, silently: they belong to the hero they were opened for.
  void closePopups();

 private:
  void sound(int id);
  void after();
  void showPool();
  void showEquip(int id, bool wornPiece);
  void showEqInfo();
};
