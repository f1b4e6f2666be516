#pragma once
// Static helpers shared by every subsystem: geometry of the battle plane,
// range tests, random draws, id maps, icons, names, prices, time stamps and
// text splitting. As a scene object it is kept across scene loads: one
// instance, later copies destroy themselves.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/FatRect.h"
#include "data/GameData.h"
#include "data/Vec.h"
#include "data/goodData.h"
#include "engine/component.h"
#include "platform/datetime.h"
#include "engine/ref.h"

struct AttackEventArgs;
struct CardEventArgs;
class HeroData;
class HeroBase;
namespace eng { class SceneObject; }

class CommonSet : public eng::Component {
 public:
  static eng::Ref<CommonSet> Instance;
  void awake() override;

  using HeroType = GameData::HeroType;
  using GuaiType = GameData::GuaiType;

  // ---- distances and areas ----
  static float GetDistance(Vector3 v1, Vector3 v2) {  // inline: hit tests call it per monster
    float dx = v1.x - v2.x, dy = v1.y - v2.y;
    return std::sqrt(dx * dx + dy * dy);
  }
  static bool inScene(Vector3 pos);     // inside the data object's warRect
  static bool allInScene(Vector3 pos);  // inside its sceneRect
  static bool ifInFatRect(Vector3 pos, FatRect fat);
  static bool ifRectInter(FatRect f1, FatRect f2);
  static FatRect getLsRect(Vector3 pos);
  static FatRect getArect(Vector3 pos, float lent, float heit);
  static Vector3 getBornPosPao(FatRect fr);

  // ---- range tests ----
  static bool ifInRange(Vector3 target, Vector3 selfPos, bool isright, GameData::RangeType type, float lent,
                        float kuan);
  static bool ifInRange(GuaiType gt, Vector3 target, Vector3 selfPos, bool isright, GameData::RangeType type,
                        float lent, float kuan);

  // ---- angles and directions (degrees) ----
  static float getAngle(Vector3 mid, Vector3 outer);
  static float VectorAngle(Vector2 from, Vector2 to);
  static float VectorAngle360(Vector2 from, Vector2 to);
  static Vector2 getDir(Vector3 start, Vector3 end);
  static Vector2 AngleToDir(float ang);
  static Vector3 getRandV3();
  static Vector3 getRandDir3();

  // ---- random numbers ----
  static int getRandInt(int start, int end);  // end excluded; start when empty
  static bool byPersent(int per);             // (per + 1) in 100
  static int getRandIntOrfu(int start, int end);
  static void shuffle(std::vector<int>& list);
  static int getRaCao();  // four distinct digits 1-9

  // ---- cards ----
  static GameData::CardType cardType(int id);
  static HeroType getKpByID(int id);
  static int getIdByKapai(HeroType bt);
  // Icon paths; an id without icons gives "" (the caller shows nothing).
  static std::string getCardLogo(int id);
  static std::string getCdSpLogo(int id);
  static std::string getCdYesLg(int id);
  static std::string getCdNotLg(int id);
  static int carBuidGold(int id, int lv);

  // ---- monsters ----
  static GuaiType getGtByInt(int num);
  // A monster id the table above knows (getGtByInt falls back to SlameHg for the rest).
  static bool isMonsterId(int num);
  static int getIdByGT(GuaiType gt);

  // ---- heroes ----
  static HeroType getHt(int tp);
  static std::string GetHeroTag(HeroType ht);
  static HeroType GetHeroType(const std::string& tag);
  static bool ifThisHero(HeroType ht);
  static std::string getHeroLogo(HeroType ht);
  static std::string getHeroLogo(HeroType ht, bool unlock);
  static std::string getChHeroLogo(HeroType ht);
  static std::string getHerCard(int tp);
  static std::string getSkLogo(HeroType ht, int sktp, bool unlock);

  // ---- modes, rounds, materials, equipment, tasks ----
  static std::string getTitleMod(GameData::RoundMod mod);
  static std::string getTxtMod(GameData::RoundMod mod);
  static std::string cryLogo_on(int modID);   // "" for an unknown kind
  static std::string cryLogo_off(int modID);
  static std::string getCaiLogo(int id);
  static std::string getCaiName(int id);
  static std::string getEquipLogo(int id);
  static GameData::EquipType equipType(int id);
  static GameData::SuitType getSuit(int id);
  static std::string getJobShow(int id);
  static std::string getScoreShwo(int id);

  // ---- buff kinds ----
  static GameData::BigBuffTp getBtp(int id);
  static GameData::CtrlType getCtrlTp(int id);
  static GameData::InsAboat getInsTp(int id);
  static GameData::BuffOther getOtherTp(int id);

  // ---- rates ----
  static int getJinNum(int lv);
  static int paoID(int gold);
  static int getNumByRd();

  // ---- record factories ----
  static goodData getGood(int id, int scId, int count);
  static goodData getDropPer(int id, int scId, int count, int per);

  // ---- material and equipment counts (save on every set) ----
  // An id outside the list reads 0 and writes nothing (logged).
  static int getCaidSata(int _id);
  static void setCaidSata(int _id, int _data);
  static int getEquipSata(int _id);
  static void setEquipSata(int _id, int num);
  static void setEquipSataAdd(int _id, int num);

  // ---- time stamps and the 06:00 day boundary ----
  // Stamps are Unix seconds; local times convert with the zone's offset at the
  // moment itself (daylight saving and historic offsets included).
  static std::string GetTimeStamp();
  static std::string GetTimeStamp(plat::DateTime dt);
  static plat::DateTime GetTime(const std::string& timeStamp);
  // The empty text or a whole number of seconds that GetTime can turn into a
  // moment (years 1 to 9999); anything else is read as 1970-01-01.
  static bool stampReadable(const std::string& timeStamp);
  static plat::TimeSpan DateDiff2(plat::DateTime dt1, plat::DateTime dt2);
  // 06:00 of t's date from 06:00 on, else 06:00 of the day before.
  static plat::DateTime dayBoundary(plat::DateTime t);
  // The stored moment lies after `now` (a clock that was wrong, then put right).
  static bool stampInFuture(const std::string& storedStamp, plat::DateTime now);
  // The two new-day tests of the daily resets. By the boundary (network time),
  // a stored stamp in the future counts as a new day, so the reset runs once
  // and stores a stamp before now; by hours (device clock), the distance
  // either way is measured.
  static bool ifNewDayByBoundary(const std::string& storedStamp, plat::DateTime now);
  static bool ifNewDayByHours(const std::string& storedStamp, plat::DateTime now);

  // ---- numbers and text (locale-independent) ----
  static int strToInt(const std::string& str);
  static float strToFlo(const std::string& str);
  static std::vector<std::string> GetStrArray(const std::string& str);       // at '\'
  static std::vector<std::string> GetStrArrayBlank(const std::string& str);  // at ' '

  // ---- battle helpers (CommonSet_battle.cpp) ----
  // A new hit record with exactly these fields (skill_lv 0).
  static std::shared_ptr<AttackEventArgs> getNowArgs(int skillId, HeroType ht, const HeroData* data, float range,
                                                     int damage, Vector3 pos, bool toRight,
                                                     const std::string& message, eng::Ref<eng::SceneObject> target);
  static std::shared_ptr<CardEventArgs> GetCardEvent(int id, int lv, int damage, float per, Vector3 pos);
  // The battle's hero object of a kind (found by the kind's tag), or null.
  // Molong has no object of its own and gives the knight's.
  static eng::SceneObject* heroObj(HeroType ht);
  // The unit behaviour of the object tagged herTag. The first hero kind that
  // ht equals, or whose tag herTag is, chooses the behaviour class; with none
  // it is the soldier's, looked up by "Bing". Null when the object found does
  // not carry that class.
  static HeroBase* getHero(HeroType ht, const std::string& herTag);
  // Is any interface element under this screen point (pixels)?
  static bool IsPointerOverUIObject(Vector2 screenPos);
  static Vector2 WorldPointToScreenPoint(Vector3 pos);
  // The pointer's position on the battle plane (z 0).
  static Vector3 pointerWorldPos();
};
