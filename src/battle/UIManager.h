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

class UIManager : public eng::Component {
 public:
  eng::Ref<SpawnManager> spm;
  eng::Ref<EffectManager> effMgr;
  eng::Ref<AudioManager> audio_m;
  SingtonData* sington = nullptr;
  eng::Ref<ShuijingManager> shuij;
  eng::Ref<eng::SceneObject> showTchNe1, showTchNe2, showTchNe61, teach1, teach4, teach5, teach6, teach10, teach12;
  eng::Ref<eng::SceneObject> startBtn, showZhao, showWave, buzu, uiSuccess, sanOneUI, sanOneBig;
  GameData::HeroType heroType1 = GameData::HeroType::Nobody, heroType2 = GameData::HeroType::Nobody,
                     heroType3 = GameData::HeroType::Nobody, heroType4 = GameData::HeroType::Nobody;
  int whichLogo = 0;
  // Card hand (the card subsystem fills these).
  std::vector<int> nowCardList, chouList;
  int CardID_1 = 0, CardID_2 = 0, CardID_3 = 0;
  int showNum = 0;
  Vector3 posFst_card1, posFst_card2, posFst_card3;
  bool ifClickCard = false;
  int Sel_CardID = 0;

  // ---- HUD core
  void updateNum(int type);
  void showzi(bool ifhong, const std::string& zi, Vector3 pos);
  void showBuzu();
  void logoHei(int which);
  void showKulou(int /*which*/, int /*ifShow*/) {}
  void updateHeroLogo(int /*which*/, GameData::HeroType /*ht*/) {}
  int getWhichPos(GameData::HeroType ht);
  void upHeroOn(GameData::HeroType ht, int pos);
  void onHero1_skill();
  void onHero2_skill();
  void onHero3_skill();
  void onHero4_skill() {}
  void zhaohuan(Vector3 pos, GameData::HeroType ht);
  // ---- result
  void backMainScene();
  void delyShowSc(int ifSuc);
  void showSuccess(bool sucess, bool ifshow);
  void handSuccessData();
  void CotuGame();
  void reGame();

  // ---- card hand, bonus offer and tutorial (src/cards/)
  void initBingCards();
  void showWhat(int num);
  void handleClick();
  void handSk_cd_show();
  void shutBigEff();
  void delaySHowSOne();
  void delayshowNe1();
  void delayshowNe2();
  void delayShowT10();
  void delayShowT12();
  void showTeach1();
  void showT4();
  void showTeach6();
  void showTchNe7();
  void showTeach4();
  void showTeach5();

  // ---- button handlers the battle scene binds (placeholders until the HUD fills them)
  void startGame() {}
  void cl_puase() {}
  void cha_pasue() {}
  void cl_ps_bing_lf() {}
  void cl_ps_bing_rt() {}
  void EffOn() {}
  void EffOff() {}
  void MusicOn() {}
  void MusicOff() {}
  void onHero1() {}
  void onHero2() {}
  void onHero3() {}
  void onHero4() {}
  void ondClickNT() {}
  void cansleSeletHero() {}
  // The cooldown overlay of a hero slot (card hand code); placeholder.
  void startTimer(int /*which*/, int /*type*/) {}
};
