#pragma once
// SetMgr: the settings dialog on "Canvas/setting". Music and effect switches,
// the review prompt (1000 diamonds the first time the review page is opened:
// a rule of the game, kept), the data reset behind a confirmation, the
// information panel and the code box, where gift codes give diamonds once per
// save and the hidden code unlocks the battle's cheat panel for this process.
// The codes are settings (settings.json); every change is saved at once.
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

class SingtonData;
class AudioManager;
struct SaveData;

class SetMgr : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;

  SingtonData* singlData = nullptr;
  eng::Ref<AudioManager> audm;
  ObjRef effOn, effOff;    // shown while effects are on / off
  ObjRef musiOn, musiOff;  // shown while music is on / off
  ObjRef confirm;          // the reset confirmation
  eng::Ref<eng::InputField> mazi;  // the code box (ma zi: code)
  eng::Ref<eng::InputField> maziTst;  // the developer box: a round table row to check
  ObjRef maker;            // the information panel
  ObjRef saygood;          // the review prompt
  std::string valueCh;     // the box's text after its last change
  // The entry the confirm button checks: the last text typed or left at the
  // end of an edit. Emptying the box after a confirm does not clear it.
  std::optional<std::string> endValue;
  std::string inputTst;  // the developer box's text at the end of its last edit

  void start() override;

  // Switches: the save first, then the click, so switching effects off is silent.
  void EffOn();     // effects off
  void EffOff();    // effects on
  void MusicOn();   // music off
  void MusicOff();  // music on
  void showGood();
  void clGoSay();  // review now
  void clNext();   // review later
  void ResetData();
  void clYes();
  void clNo();
  void clBlank();
  void clMaker();
  void closeMaker();
  void clSure();
  void onChangValue(const std::string& value);
  void onEndValue(const std::string& value);
  void onTstStr(const std::string& value);
  void clTest();  // checks the round's rows from the developer box; writes the log only

  // ---- rules on the save
  static constexpr int kReviewZuan = 1000, kGift6Zuan = 1000, kGift7Zuan = 2000;
  enum class Code { Gift6, Gift7, Hidden, Refused };
  // Checks one entry (exact, case-sensitive, no trimming), grants, saves.
  static Code redeem(SingtonData& sd, const std::string& text);
  // The prompt is due: not reviewed yet and the flag of the progress band
  // (6-10, 11-15, 16 and more chapter-1 rounds cleared) still clear.
  static bool reviewDue(const SaveData& s);
  // "Later": the first of sayNx5, sayNx10, sayNx15, sayNx25 still clear is set.
  static void postpone(SaveData& s);
  // One log line per wave row from `firstRow` ("waveTotle" of that row many):
  // "  true" when its monster, amount and delay lists are the same length.
  static std::vector<std::string> checkRoundRows(const SingtonData& sd, int firstRow);

 private:
  void sound(int id);
  void showPair(const ObjRef& on, const ObjRef& off, bool isOn);
  void popIn(const ObjRef& o, float scale, float punch);
  bool emptying_ = false;
};
