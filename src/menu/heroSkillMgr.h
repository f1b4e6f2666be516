#pragma once
// The skill screen of the hero panel: two passive skills and the main skill,
// levels 1-7, 30 skill stones a level or a free video (five a day).
#include <array>
#include <vector>

#include "data/GameData.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

class SingtonData;
struct SavedHeroMsg;

class heroSkillMgr : public eng::Component {
 public:
  using HT = GameData::HeroType;
  using ObjRef = eng::Ref<eng::SceneObject>;
  using TxtRef = eng::Ref<eng::Text>;
  static constexpr int kStoneCost = 30, kTopLevel = 7, kFreePerDay = 5;

  HT ht = HT::Qishi;
  int sktp = 0;  // the confirmation's skill: 0 passive 1, 1 passive 2, 2 main skill

  std::array<ObjRef, 3> logos, btns;
  std::array<TxtRef, 3> btnTxNot, btnTxUp;
  std::array<std::vector<ObjRef>, 3> marks;  // six level marks each
  ObjRef showSure, btnSure, btnVideo, showInfo;
  std::array<ObjRef, 3> upQuan;  // upQuan1..3: each skill's one-shot level-up ring
  ObjRef tchSkShow;              // the first visit's hint, until tapped
  TxtRef skStone, infoName, infoText, infoCd, infoKind;

  // Pure rules, on the save.
  static void reUnlock(SavedHeroMsg& s, HT ht);  // canBd1 from level 10, canBd2 from 30; the knight's always
  static int level(const SavedHeroMsg& s, int slot);
  static bool isOpen(const SavedHeroMsg& s, int slot);
  // The main skill rises on any hero, one not yet won too; passives need the
  // hero and its level.
  static bool canRaise(const SavedHeroMsg& s, int slot);
  static bool payRaise(SingtonData& sd, HT ht, int slot);   // stones, then level, then save
  static bool freeRaise(SingtonData& sd, HT ht, int slot);  // a free level from today's five

  void start() override;
  void resetUi(HT h);
  void clUpbtn(int slot);
  void clUpSure();
  void clUpSVideo();
  void rewardVideo();
  void clQuan(int slot);
  void closeSure();
  void closeInfo();
  // Both popups go when the page is left or shows another hero: a confirm
  // left open would raise the skill of a hero no longer shown.
  void closePopups();
  void clskShow();  // closes the hint for good (saved)

 private:
  void sound(int id);
  void setUiSure();
  void playRing(int slot, int levelBefore);
  int videoSk_ = -1;  // the skill a running video pays for
  HT videoHt_ = HT::Qishi;
};
