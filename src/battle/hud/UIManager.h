#pragma once
// The battle HUD: counters, hero slots, skill buttons, result dialog, pause;
// and the card hand and tutorial prompts the battle calls.
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class SpawnManager;
class EffectManager;
class AudioManager;
class ShuijingManager;
class SingtonData;
class CommonSet;

class UIManager : public eng::Component {
 public:
  using ObjRef = eng::Ref<eng::SceneObject>;
  using HeroType = GameData::HeroType;

  ObjRef piaozi;  // layer of the floating texts
  ObjRef tazuo1, tazuo2;
  ObjRef effOn, effOff, musiOn, musiOff;  // the pause overlay's two toggles, on and off looks
  ObjRef showTchNe1, showTchNe2, showTchNe61, teach1, teach2, teach4, teach5, teach6, teach8, teach10, teach11,
      teach12, teachSk, teachBatl;
  ObjRef startBtn;
  ObjRef heroObj;
  eng::Ref<CommonSet> common;
  eng::Ref<SpawnManager> spm;
  eng::Ref<EffectManager> effMgr;
  eng::Ref<AudioManager> audio_m;
  SingtonData* sington = nullptr;
  ObjRef uiSuccess;  // the result dialog, carrying SuccedMgr
  ObjRef sucBg1, sucBg2, suc_show1, suc_show2, fail_show;
  ObjRef btnFback, btnPause, btnsFail, btnsSuc;
  ObjRef buzu;  // the "not enough" popup
  ObjRef showZhao, showWave;
  ObjRef taZuo, cardTa;
  ObjRef leftBtn_1, leftBtn_2, leftBtn_3, rightBtn_1, rightBtn_2, rightBtn_3;
  int whichLogo = 0;
  HeroType heroType1 = HeroType::Nobody, heroType2 = HeroType::Nobody, heroType3 = HeroType::Nobody,
           heroType4 = HeroType::Nobody;
  ObjRef shuijing;
  eng::Ref<ShuijingManager> shuij;
  ObjRef skBtn_per_1, skBtn_per_2, skBtn_per_3;  // cooldown fills; their parents are the dark overlays
  ObjRef cardBtn_per_1, cardBtn_per_2, cardBtn_per_3;
  ObjRef cb_p1_fu, cb_p2_fu, cb_p3_fu;
  bool ifStart_sk1 = false, ifStart_sk2 = false, ifStart_sk3 = false;
  bool ifStart_card1 = false, ifStart_card2 = false, ifStart_card3 = false;
  float timer_1 = 0, timer_2 = 0, timer_3 = 0, timer_4 = 0, timer_5 = 0, timer_6 = 0;
  float cd_1 = 0, cd_2 = 0, cd_3 = 0, cd_4 = 0, cd_5 = 0, cd_6 = 0;
  ObjRef sanOneUI, sanOneBig;
  Vector3 onLineSan;
  std::vector<int> gongIDList, gongIDListTemp, fangSeleList;
  ObjRef panalCard3, panalCard6, panalCard5, panalRtDown;
  ObjRef zhezhao1, zhezhao2;
  ObjRef bingCard_1, bingCard_2, bingCard_3;
  // Card hand (the card subsystem fills these).
  bool ifClickCard = false;
  Vector3 posFst_card1, posFst_card2, posFst_card3;
  int Sel_rank = 0;
  int Sel_CardID = 0;
  int CardID_1 = 0, CardID_2 = 0, CardID_3 = 0;
  int showNum = 0;
  std::vector<int> nowCardList, chouList;
  ObjRef upText;
  float tiemr_show = 0;  // since the currency text was last refreshed
  ObjRef puaseAll;       // pause overlay
  ObjRef ps_cao_bing_left, ps_cao_bing_right;
  static inline eng::Ref<UIManager> Instance;
  std::string scenceName;
  float startTime = 0;

  void awake() override;
  void start() override;
  void update() override;
  static UIManager* GetInstance() { return Instance.get(); }

  // ---- HUD core
  void updateNum(int type);
  void showzi(bool ifhong, const std::string& zi, Vector3 pos);
  void showBuzu();
  void logoHei(int which);
  void showKulou(int /*which*/, int /*ifShow*/) {}
  void updateHeroLogo(int /*which*/, HeroType /*ht*/) {}
  // Slot 1 to 3 of the kind; 0 when it is on no slot.
  int getWhichPos(HeroType ht);
  void upHeroOn(HeroType ht, int pos);
  void onHero1_skill();
  void onHero2_skill();
  void onHero3_skill();
  void onHero4_skill() {}
  void zhaohuan(Vector3 pos, HeroType ht);
  // Buttons.
  void startGame();
  void cl_puase();
  void cha_pasue();
  void cl_ps_bing_lf();
  void cl_ps_bing_rt();
  void EffOn();
  void EffOff();
  void MusicOn();
  void MusicOff();
  void onHero1();
  void onHero2();
  void onHero3();
  void onHero4();
  void ondClickNT();
  void cansleSeletHero();
  // The hand's card at deal position i, 0 past the end of a short hand.
  int handCardAt(size_t i) const { return i < nowCardList.size() ? nowCardList[i] : 0; }

  // ---- result (UIManager_result.cpp)
  void backMainScene();
  void delyShowSc(int ifSuc);
  void showSuccess(bool sucess, bool ifshow);
  void handSuccessData();
  void CotuGame();
  void reGame();

  // ---- card hand (src/cards/UIManager_hand*.cpp)
  ObjRef bingCard_zhe1, bingCard_zhe2, bingCard_zhe3;  // slot covers
  void initBingCards();
  void showWhat(int num);
  void clickCard1();
  void clickCard2();
  void clickCard3();
  void handleClick();
  void clickAfter(Vector3 temp, int cardId);
  void castCardSk(int _id, Vector3 _pos);
  void zhaoBing(float time, Vector3 pos, int cardID);
  void handleSelAfter(int cardID);
  void delayCanmove();
  void delayClick(float time);
  void backPosCard();
  void backPosCard2();
  void hideAllZhe();
  ObjRef getZhe(int cardId);
  void initCardData(int which, int id);
  void upCardLogo();
  void shuffle(std::vector<int>& list);
  void clickUpText();
  // Cooldown overlay 1-3 (hero skill buttons) or 4-6 (card slots); 0 s clears it.
  void startTimer(int which, float cdTime);
  void handSk_cd_show();
  void shutBigEff();
  // Fill of cooldown overlay 1-6 (0 when it is not running).
  float overlayFill(int which) const;

  // ---- bonus offer (src/cards/UIManager_offer.cpp)
  void delaySHowSOne();
  void delaySHowSanOne();
  void showSanOne();

  // ---- tutorial prompts (src/tutorial/UIManager_teach*.cpp). Each chain waits
  // on game time, shows its prompt object and often pauses; the panel on the
  // prompt (src/tutorial/Panel*.h) does the rest. The cha* and cl* members are
  // the prompts' tap handlers.
  // First battle.
  void delayshowNe1();
  void showTeachNe1();
  void onFirst();
  void showTeach2();
  void delayShowBatl();
  void delayShowBatle();
  void ChaBattl();
  void delayShowTMsk();
  void delayShowTsk();
  void showTMSK();
  void ChaTsk();
  // The mage.
  void showTeach1();
  void showTeach5();
  void chaTeach5();
  void chaT5();
  // The card prompt and the first victory.
  void showTchNe7();
  void chaT8();
  void showTeachNe2();
  void delayshowNe2();
  // Scene 1 rounds 2 and 3.
  void delayShowT12();
  void showTeach12();
  void chaT12();
  void clT12_quan();
  void showTeach6();
  void chaT6();
  void showT4();
  void showTeach4();
  void chaT4();
  // Scene 1 round 9 and the spare hint.
  void delayShowT10();
  void showTeach10();
  void chaT10();
  void showTeach11();
  void chaT11();
  void clc_teachmove() {}
  // Moves a prompt (an overlay object) onto the screen point of a world point.
  void placeAtWorld(const ObjRef& prompt, Vector3 world);

 private:
  void raiseSlot(int n);
  // Refuses a placement the gold no longer covers: the popup, every card down.
  void refusePlacement();
  ObjRef& slotCard(int n);
  int& slotCardId(int n);
  Vector3 slotHome(int n) const;
  void heroSkill(HeroType kind);
  // Takes the battle's one result for this dialog; false when it is not ours to show.
  bool claimResult(bool victory);
  void setSlotImages(int slot, HeroType ht);
  bool victoryShown_ = false;
};
