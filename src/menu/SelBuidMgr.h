#pragma once
// SelBuidMgr (xuan-buid: choose buildings): the building loadout of a
// defence-line round on the pre-battle panel. Five slots filled with cards
// whose units are in stock; slots 1 and 2 are open, 3 to 5 are bought once,
// in order, for 200, 400 and 600 diamonds. The filled slots become the
// battle's SingtonData::lsBdCfg.
#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

struct SaveData;

class SelBuidMgr : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;
  std::array<ObjRef, 5> lsBtnBuid;             // slot images, each with a text child
  std::array<ObjRef, 3> btnLock;               // locks over slots 3 to 5
  ObjRef showBuid;                             // the chooser
  std::vector<ObjRef> lsBuids;                 // chooser entries, each with a text child
  std::array<int, 5> ids{};                    // card in each slot, 0 empty
  std::vector<int> lsBuidIds;                  // cards the chooser lists
  int selRank = 1;

  // Buys slot `slot` (3 to 5): only in order and with enough diamonds. Spends
  // and opens; the caller saves. False when nothing happened.
  static bool buySlot(SaveData& s, int slot);
  static bool slotOpen(const SaveData& s, int slot);
  // The cards 1 to 19 with units in stock, in order.
  static std::vector<int> stocked();

  void clPosBuid(int rank);  // open the chooser for slot `rank`
  void pickEntry(int k);     // chooser entry k (from 0)
  void setBySel(int id);     // the card into the selected slot; out of any other
  // The tutorial's pick: card `id` into the selected slot, only when a unit
  // of it is stored (the chooser need not list it).
  void setBySelTch(int id) { setBySel(id); }
  void clLock(int slot);
  // Drops cards no longer in stock and redraws; run at every opening.
  void doInit();
  void setBdCfg(std::vector<int>& out) const;  // appends the filled slots in order

 private:
  void draw();
};
