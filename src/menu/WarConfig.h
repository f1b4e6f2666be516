#pragma once
// WarConfig: the pre-battle panel on the menu object "warCfg". A round node
// or a challenge stores the round in SingtonData and calls comBtnRd; the
// panel shows the round, the hero slots, the difficulty and the drops, and
// its start button loads the battle with exactly that loadout or, for a
// round already cleared, sweeps it with a ticket.
#include <array>
#include <vector>

#include "data/GameData.h"
#include "data/goodData.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

class WarConfig : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;

  // Scene objects (built in the menu scene).
  ObjRef guoguanTitle, guoguanText, dayRd;  // mode title and text; chapter or challenge line
  ObjRef btnCom, btnComs, btnNan, btnNans, btnDiyu, btnDiyus, lockNan, lockDiyu;  // plain / highlighted
  ObjRef txtStart, txtSaod, txtSaoNum, btnSaoVedio;
  ObjRef dropFirst, txtPer, txtNum, dropGold, dropZuan;
  ObjRef showGet, drop1, drop2, drop3;  // the sweep's result view
  std::array<ObjRef, 3> wtHero, lockHero, herLv;  // hero slots 1 to 3, their locks and level badges
  ObjRef showHero;                                // the hero pool
  std::vector<ObjRef> lsLockHeroPool, lsHerShowLv;  // per pool entry (pool order)
  ObjRef selCard;                                 // the card slots (hand's cards)
  std::vector<ObjRef> lsCardWton, lsLockCardImg;  // 8 slot images; 7 locks over slots 2 to 8
  ObjRef sureUnlock, txtZuan;  // the card-slot dialog and its diamond price
  ObjRef txtSlot;              // its line naming the slot
  ObjRef showBing;                                   // the card pool
  std::vector<ObjRef> lsCardShowLock, lsCardShowLv;  // per card id from 1: lock mark, level text
  ObjRef selBuid;  // the building loadout (SelBuidMgr), in defence-line rounds
  ObjRef tipCfgHero, tipKapai;  // empty hero slots at start; a card slot tapped in a card round
  ObjRef teachCfgHero, teachCfgCard;  // round 1-2's overlays: the mage into slot 2, the spear card
  ObjRef teachCfgHero3;  // the first opening with three heroes: the third slot
  ObjRef tchNe41, tchNe51;  // defence-line tutorials: to the card screen; the building loadout
  // The mode and reward tabs (plain and highlighted) and their pages.
  ObjRef btnMod, btnMods, btnRewd, btnRewds, upMod, upRewad;

  GameData::HeroType wtHero4_type = GameData::HeroType::Nobody;  // spare slot (any other number)
  std::array<GameData::HeroType, 3> wtHero_type{};
  int whichHeroBtn = 1;
  int whichCardBtn = 1;  // the card slot (1 to 8) last tapped
  int beforCdID = 0;     // the card in that slot
  int selCdID = 0;       // the card last picked in the pool
  bool ifSaod = false;  // the start button sweeps
  int priceZ = 0;       // the price the card-slot dialog shows

  // The pool's heroes in order; the buttons pass the shared hero index.
  static const std::array<GameData::HeroType, 8> kPool;

  void start() override;

  // Rebuilds SingtonData::lsDrop for the current round: the round's special
  // drop, then gold, then diamonds. `ifNew`: a first clear on normal;
  // `degre`: the difficulty (0 normal, 1 hard, 2 hell).
  static void setLsDrop(bool ifNew, int degre);
  // Grants one goods entry to the save record without saving (the caller
  // saves once).
  static void grantGood(const goodData& gd);

  // Opens the panel for the round in SingtonData. False when the round
  // tables lack it (nothing opens).
  bool comBtnRd();
  void chaWc();  // close, save

  void cl_pos_hero(int slot);  // 1 to 3: open the pool for that slot
  void cl_poolHero(int index);
  void chaHeroPanel();
  void upByHero(int slot, GameData::HeroType t);

  void cl_pos_Card(int slot);  // 1 to 8: open the card pool for that slot
  // Puts card `id` into the tapped slot; a card standing in another slot
  // swaps with it. Saves through SingtonData::huanCfgCd.
  void cl_poolCard(int id);
  void chaCardPanel();
  void chaTipsKapai();
  void upCardState();       // the pool's lock marks and levels
  void setLkZuan();         // the slot locks by the hand's size
  void unlockCdImg(int n);  // slots 1 to n + 1 open
  void setCardByCfg();      // the slot pictures from the hand
  // A tap on a slot's lock mark: the slot dialog for the first slot past the
  // hand. Slots open as cards are unlocked; the dialog sells nothing, so its
  // confirm takes no diamonds and only saves and redraws the locks.
  void clLockCard(int slot);
  void clSureYes();
  void clSureNo();
  void chaTchCfgHer3();  // closes the third-slot hint

  void clBtnMod() { sound(26), showTab(true); }
  void clBtnRewd() { sound(26), showTab(false); }

  void clDegCom() { setDegree(0); }
  void clDegNan() { setDegree(1); }
  void clDegDiyu() { setDegree(2); }
  void setDegree(int d);

  void mainBattleClick();

  // The round 1-2 overlays' actions (TeachCfgHero, TeachCfgCard).
  void TeachCfgCl1();  // the hero pool with the mage's lock mark hidden
  void TeachCfgCl2();  // the mage into slot 2 (unlocked if need be), saved
  void TeachCfgCd1();  // the card pool with card 2's lock mark hidden
  void TeachCfgCd2();  // close the card pool, save
  void chaTipsCfgHero();
  void clSaoVedio();
  void rewardSaoVedio();
  // The sweep: spends the ticket (or the challenge's state) first, then
  // grants the drops, then saves once. Returns whether the item was won.
  bool showGetUI();

 private:
  void upDropBylv();
  void setDrop();
  void upSao(bool ifNew);
  void drawHeroes();
  // A pool entry shown open (portrait and level) or locked (the lock over a
  // plain circle: a portrait's square foot showed past the round lock).
  void showPoolEntry(size_t k, bool open);
  void drawCards();
  void showTab(bool mode);
  void upLockDegre();
  bool firstClear() const;  // the coming battle would be a first clear at this difficulty
  void delShow(float tm, ObjRef o);
  void sound(int id);
};
