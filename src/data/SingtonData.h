#pragma once
// The one process-wide data object: the save record, the configuration
// tables, derived hero and card stats and the state of the current battle.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CardDatObj.h"
#include "data/ExcelData.h"
#include "data/FatRect.h"
#include "data/GameData.h"
#include "data/HeroData.h"
#include "data/SaveData.h"
#include "data/goodData.h"
#include "platform/datetime.h"
#include "engine/object.h"

class SingtonData {
 public:
  using HeroType = GameData::HeroType;

  // Creates and initialises the object on first use. Only a fully set-up
  // object is ever handed out: when set-up fails this throws
  // std::runtime_error with the reason and the next call tries again.
  static SingtonData& getInstance();
  // Tests only: forget the instance so the next getInstance() starts afresh.
  static void destroyInstanceForTests();
  // The object exists (created and fully set up).
  static bool hasInstance() { return singtonData != nullptr && !building_; }

  // Full path of the save file; set when the object is created.
  static inline std::string JsonPath;
  static std::string defaultJsonPath();

  // Network time (local) of the network-clock object; DateTime::minValue()
  // while no time has arrived. The network-clock object replaces it.
  static inline std::function<plat::DateTime()> netTimeSource = [] { return plat::DateTime::minValue(); };

  SaveData mysaveData;

  bool canGua = false;  // the hidden cheat panel is unlocked for this process
  float timeAd = 0;     // seconds from the last video's start to its reward
  int paoGold = 0;      // idle gold waiting on the menu

  // ---- save file ----
  // Marks the record for writing; the write happens in flushSave() at the
  // end of the step, on scene change and on quit.
  void SaveMyData();
  // Writes the record when it changed since the last successful write.
  // Returns false when a write was due and failed (it is retried next time).
  bool flushSave();
  // Writes the record now, whatever the dirty mark says.
  bool writeSaveNow();
  bool saveDirty() const { return dirty_; }
  // The last write failed (full disk, read-only folder); the game shows a notice.
  bool saveFailing() const { return failedWrites_ > 0; }
  // Seconds on a clock that never goes back; paces the log of failing writes.
  static std::function<double()> monotonicSeconds;
  static constexpr double kWriteLogSeconds = 5;
  void LoadMyData();

  // ---- first run and data reset ----
  void InitMyData();
  void ResetData();
  void setduihuan();
  std::string ceatid6();
  static const std::vector<std::string>& giftCodes6();
  static const std::vector<std::string>& giftCodes7();

  // ---- daily refill ----
  void upDataByDay();

  // ---- tasks and achievements ----
  void iniScoreDt();
  void retSetJobData();
  void upJobFishData(int id);
  void upJobFishData(int id, int cout);
  void upScoreDt(int id);
  void upScoreDtO(int id);  // progress back to 0 before a recount
  // Done tasks to the top (the highest id first), collected ones to the
  // bottom; the same result however often it runs.
  void reRankJobDt();
  // Task and achievement lists of the wrong length or order (a damaged
  // save) are rebuilt, keeping the progress of each id found.
  void repairGoalLists();

  // Derived stats from the save record; saves.
  void initDataStart();

  // ---- tables, derived stats and current battle (ExcelData and friends) ----
  // Configuration tables, loaded once by LoadConfiguration (which throws
  // TableError, stopping start-up, when one cannot be read).
  ConfigTable heroConfigDic, stsDataDic, skillDataDic, shopConfigDic, languageConfigDic, sanOneDataDic,
      roundCfgDic, roundDataDic, guaiDataDic, kapaiDataDic, CardDataDic, shopDayData, paoCfgDic,
      qianDaoDic, EquipsDataDic, UpGoldDataDic;
  void LoadConfiguration();

  // Lookups by column key or by column index. A missing row or column gives
  // "" (logged once per table); an index outside a lookup's list gives "".
  std::string getRdCfgData(int id, const std::string& ins) const;  // id: scene*100000+round*100+wave
  std::string getRdData(int id, const std::string& ins) const;     // id: scene*1000+round
  std::string getRdData(int id, int which) const;
  std::string getSanOneData(int id, const std::string& ins) const;
  std::string getSkillData(HeroType ht, int sk_lv, int sk_type, const std::string& ins) const;
  std::string getSkillData(HeroType ht, int sk_lv, int sk_type, int which) const;
  std::string getStsData(int id, const std::string& ins) const;
  std::string getStsData(int id, int which) const;
  std::string getCardData(int id, const std::string& ins) const;
  std::string getCardData(int id, int which) const;
  std::string getCardData(int id, int lv, int which) const;  // by the card's level tier
  std::string getGuaiData(int id, const std::string& ins) const;
  std::string getGuaiData(int id, int which) const;
  std::string getPaoData(int id, const std::string& ins) const;
  std::string getPaoData(int id, int which) const;
  std::string getQianData(int id, const std::string& ins) const;
  std::string getQianData(int id, int which) const;
  std::string getEquipData(int id, const std::string& ins) const;
  std::string getEquipData(int id, int which) const;
  std::string getShopDData(int id, const std::string& ins) const;
  std::string getShopDData(int id, int which) const;
  int getUpGold(int lv) const;
  std::vector<int> lsPao(int gold) const;  // "jin5" first
  std::string getData(int level, HeroType ht, const std::string& ins) const;  // row of the level's band
  int getHeroIns(int level, HeroType ht, const std::string& ins) const;      // row of the next band
  int getHeroIns(int level, HeroType ht, int which) const;                   // empty key; no callers
  static int skillRowBase(HeroType ht);
  static int heroRowBase(HeroType ht);  // 0 for kinds without rows (they read row 1)

  // Hero stats (derived; refilled by hesuanHero). Molong has data but no unit.
  HeroData data_qs, data_dl, data_tl, data_jj, data_fs, data_ck, data_yg, data_gw, data_zj, data_tj, data_ml;
  HeroData& dataObj(HeroType ht);
  SavedHeroMsg& s_dataObj(HeroType ht);
  int getHeroLv(HeroType ht);
  int getHeroStar(HeroType ht);
  int getUnlockHeroNum() const;
  // Highest hero level whose stats, next advancement and level-up gold the
  // tables provide; level-ups must stop there.
  int getHeroMaxLv(HeroType ht) const;
  // Saved hero and skill levels outside what the tables hold are brought into
  // range (and logged) once the tables are loaded.
  void clampSavedLevels();
  static void reportUnknownMonsters(const ConfigTable& roundCfg);
  static constexpr int kMaxSkillLv = 7;
  int getHeroIns(int level, HeroType ht, const std::string& ins, const std::string& ins_add) const;
  void setHeroIns(int lv, HeroType ht);
  void hesuanHero(HeroType ht);  // hesuan: recompute from saved level and equipment
  void setEquipValue(int id, int eqType, HeroType ht);
  void setEqSuit(int idWq, int idFj, int idSp, HeroType ht);
  void EquipOn2(int idOld, int idNew, HeroType ht);
  int getIns_of_sv_hero(int rank, HeroType ht);
  bool getIns_of_sv_hero(int rank, HeroType ht, bool tof);
  void setSkillValue(int /*lv*/, int /*type*/, HeroType /*ht*/) {}  // empty

  // Card stats (derived; refilled by setCardIns).
  CardDatObj cardObj_1, cardObj_2, cardObj_3, cardObj_4, cardObj_5, cardObj_6, cardObj_7, cardObj_8,
      cardObj_9, cardObj_10, cardObj_11, cardObj_12, cardObj_13, cardObj_14, cardObj_15, cardObj_16,
      cardObj_17, cardObj_18, cardObj_19;
  CardDatObj& card_Obj(int id);        // ids outside 1-19 get card 1
  SavedCardMsg& sCardObj(int id);      // ids outside 1-19 get card 1
  void setCardIns(int id, int lv);
  int getCardUnlockNum();
  // Swaps two cards of the saved hand and saves; id2 may come from outside the
  // hand (it then just takes id1's slot). An id1 not in the hand changes nothing.
  void huanCfgCd(int id1, int id2);  // huan: swap

  // Current battle (not saved).
  int sceneNum = 1;
  int roundNum = 1;
  GameData::RoundMod roundMod = GameData::RoundMod::basic;
  GameData::EasyLv degree = GameData::EasyLv::com;
  int nowWave = 1;
  int allWave = 4;
  int guaiNumWave = 4;
  int guaiDieNumWave = 0;
  bool ifGameNew = false;
  bool ifShowXianEff = false;
  bool ifBackRd = false;
  std::vector<HeroType> ls_hero_WtOn;
  std::vector<int> lsBdCfg;
  std::vector<goodData> lsDrop;
  std::vector<eng::Ref<eng::SceneObject>> lsDanG;  // live monster projectiles
  bool soAddhp50 = false, sohpPer105 = false, soDamHp105 = false, soSjKill = false, soUpFang22 = false,
       soFKilGod102 = false, soFDunSj = false, soFJiansu = false, soGDieG20 = false;
  bool lockZhen1 = false, lockZhen2 = false, lockZhen3 = false, lockZhen4 = false;
  bool lockUpCry = false;
  eng::Ref<eng::SceneObject> ta1, ta2;  // turrets of crystal circles 3 and 4
  int zhaoGold = 0;  // summoning currency
  int douNum = 0;    // skill energy
  float soneDeTime = 0;
  bool canHeroMove = true;
  std::vector<int> lsMod_sc1;
  std::vector<int> lsMod_sc2;
  bool iffish = false;
  bool ifUpCdTM = false;

  void setBattleDefaults();  // the current battle as init leaves it
  void setDefaultLoadout();  // Qishi, Fashi and two empty entries
  void reInitGameData(int scNum, int rdNum, GameData::RoundMod rdMod);
  void backToRoundAfter();
  void initDataRd1();
  void addDanG(eng::Ref<eng::SceneObject> obj);
  HeroType getRankHt(HeroType now, int rank) const;

  // Screen layout
  GameData::scType scType = GameData::scType::st_pad;
  FatRect sceneRect, warRect, bornRect, zuanBsRect, paoRect, paoBornRect;
  int bornGuai = 0;  // spawn line, tenths of a world unit
  // Screen size in pixels for initScreenData(); the screen object replaces it.
  static inline std::function<std::pair<int, int>()> screenSizeSource = [] { return std::pair{1920, 1080}; };
  void initScreenData();
  void initScreenData(int width, int height);
  static GameData::scType aspectClass(int width, int height);
  // ---- end of tables, derived stats and current battle ----

 private:
  SingtonData() = default;
  void init();

  void reportWriteFailure(const std::string& why);

  // A damaged save file no copy could be made of: it must not be replaced
  // until one is (`text` is its content when it could be read).
  struct HeldSave {
    std::optional<std::string> text;
  };
  std::optional<HeldSave> heldSave_;
  bool keepBadSave(const std::string& why, const std::string* text);
  bool keepHeldSave();
  bool dirty_ = false;
  int failedWrites_ = 0;
  double lastWriteLog_ = 0;
  static std::unique_ptr<SingtonData> singtonData;
  static bool building_;
};
