#pragma once
// The battle director: heroes on and off the field, the live monsters, waves
// from the round table, the next-wave button and early call, summons by
// monsters, and the one latched battle result.
#include <string>
#include <vector>

#include "battle/records/AttackEventArgs.h"
#include "battle/director/spot_index.h"
#include "data/GameData.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class UIManager;
class EffectManager;
class AudioManager;
class SingtonData;

// One group of a wave (a row of the round table lists several).
struct GuaiCfgBean {
  int gtInt = 0;  // monster id
  GameData::GuaiType gt = GameData::GuaiType::SlameHg;  // never set
  int guaiNum = 0;
  float delay = 0;
  int zhenType = 0;
};

enum class BattleResult { none, victory, defeat };

class SpawnManager : public eng::Component {
 public:
  struct GuaiStruct {
    eng::Ref<eng::SceneObject> obj;
    GameData::GuaiType guiaType = GameData::GuaiType::SlameHg;
    void setValue(eng::Ref<eng::SceneObject> o, GameData::GuaiType t) { obj = std::move(o); guiaType = t; }
  };
  struct HeroStruct {
    eng::Ref<eng::SceneObject> obj;
    GameData::HeroType heroType = GameData::HeroType::Nobody;
    void setValue(eng::Ref<eng::SceneObject> o, GameData::HeroType t) { obj = std::move(o); heroType = t; }
  };

  eng::Ref<UIManager> ui_m;
  eng::Ref<EffectManager> effMgr;
  eng::Ref<AudioManager> audio_m;
  SingtonData* singData = nullptr;
  std::vector<eng::Ref<eng::SceneObject>> tempList;  // monsters of the group being placed
  std::vector<GuaiCfgBean> guaiCfgLs;                // groups of the wave being started
  std::vector<GuaiStruct> guaiStructList;            // the live monsters, in creation order
  std::vector<HeroStruct> heroListOnline;            // friendly units on the field
  std::vector<HeroStruct> heroListOffline;           // hero objects off the field, little dragons
  int testInt = 0;

  // Template names of the kinds (the scene registers them); "" for none.
  static const char* monsterTemplate(GameData::GuaiType gt);
  static const char* monsterName(GameData::GuaiType gt);
  static const char* heroTemplate(GameData::HeroType ht);
  // The name of a kind's hero object: its tag, but the two dragons answer to
  // "dilong" and "tianlong", the names the benched knight's taps look for.
  static std::string heroObjectName(GameData::HeroType ht);
  static const char* soldierTemplate(GameData::HeroType bt);

  void awake() override;
  void start() override;

  // ---- set-up and heroes (SpawnManager.cpp)
  void initHeros();
  void initHerosByCfg();
  void zhaohuanHero(Vector3 pos, GameData::HeroType ht, int logoPos, bool ifsel);
  void OnSuc();
  void OffAllHero();
  void onLineCfgHero();
  void CtrlHeroStand();
  void noSelAllHero();
  void selectHero(GameData::HeroType) {}
  eng::SceneObject* createBing(GameData::HeroType bt);
  void reMoveHeroLs(int id);
  void reAddHeroInLs(eng::SceneObject* her, GameData::HeroType ht);
  bool ifInGuaiLs(int id) const;
  bool isOnField(const eng::SceneObject* unit) const;

  // ---- wave flow (SpawnManager_flow.cpp)
  void startGuaiUp();
  void removeDeathGuai(eng::SceneObject* guai);
  void OnClickNX();
  // Latches the battle's one result; false when a result is already latched.
  bool latchResult(BattleResult r);
  BattleResult result() const { return result_; }
  bool victoryPending() const { return victoryPending_; }

  // ---- wave spawner (GuaiMaker.cpp)
  // False (and the groups emptied) on a data error in the row.
  bool initGuaiList(int sceneNum, int roundNum, int waveNum);
  void GuaiMaker();
  void testAddGuai(int sce, int rd, int wv);
  void createEnyms(int gtInt, int gNum, int zhen, float delay);
  void setPosByZhen(int zhen);
  static void shuffle(std::vector<Vector3>& list);
  Vector3 getRandomBornPos2() const;
  Vector3 getRandomBornMid() const;
  Vector3 getRandomBornFar() const;
  Vector3 getRandomBornFarFar() const;
  // Group routines of the last started wave that have not spawned yet.
  int pendingGroups() const { return pendingGroups_; }

  // ---- summons and the shield swap (SpawnManager_summons.cpp)
  void addBfShi(GameData::GuaiType _gt, Vector3 pos);
  void addTwoSlm(GameData::GuaiType gt, Vector3 pos);
  void zhaoSpider(Vector3 pos);
  void BosszhaoSpider(Vector3 pos);
  void creatSpider(float delay, int pos, Vector3 start);
  void addSpider(Vector3 pos);
  void dunJuChange(int guiaID, Vector3 pos, double lfAll, double lfNow);
  void dunJuChange(eng::SceneObject* giant, Vector3 pos, double lfAll, double lfNow);

  // ---- skill channel (SpawnManager_skills.cpp)
  void receiveSkillMessage(eng::SceneObject* sender, const AttackArgsPtr& e);
  Vector3 getPosRd(Vector3 posSt);

  // One monster from its kind's template at pos, set up and listed; null
  // when the kind has no template.
  eng::SceneObject* spawnMonster(GameData::GuaiType gt, Vector3 pos, const char* name = nullptr);

 private:
  void subscribeSkills(eng::SceneObject* unit);
  void showSuccDelay();
  void tutorialChecks();
  void setNextWaveButton(bool shown);

  BattleResult result_ = BattleResult::none;
  bool victoryPending_ = false;
  int pendingGroups_ = 0;
  eng::Ref<eng::SceneObject> nextBtn_;  // Canvas/PanelTop/ButtonNX
  // Units parked by OffAllHero and where they stood; back on the field after onLineCfgHero.
  struct Parked {
    HeroStruct unit;
    Vector3 pos;
  };
  std::vector<Parked> parked_;

 public:
  // ---- skill channel (SpawnManager_skills.cpp)
  // One mini dragon after `time` seconds at pos.
  void zhaohuan_dl(AttackArgsPtr args, Vector3 pos, float time);
  // Continuing after a defeat: the battle runs on and may still end either way.
  void clearDefeat() {
    if (result_ == BattleResult::defeat) result_ = BattleResult::none;
  }
  // Where guaiStructList's monsters stood this step, for the sword waves' hit
  // tests; every edit of the list and every jump of a monster invalidates it.
  battle::SpotIndex guaiSpots;
};
