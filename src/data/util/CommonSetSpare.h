#pragma once
// The members of CommonSet that nothing in the game uses, kept apart from the
// class the game calls (nothing outside src/data/util/ includes this file).
#include <functional>
#include <string>
#include <vector>

#include "data/FatRect.h"
#include "data/GameData.h"
#include "data/Vec.h"
#include "data/util/DataTable.h"
#include "platform/datetime.h"

namespace eng { class SceneObject; }

class CommonSetSpare {
 public:
  using HeroType = GameData::HeroType;

  // ---- fields nothing reads; the advertising unit ids are placeholders
  int sceneNum = 0, roundNum = 0, guaiWaveNum = 0, thisWaveGuai = 0, nextWaveGuai = 0;
  std::function<void()> OnAdLoadedEvent;
  int qishiLevel = 0;
  std::string s;
  int tesNUM = 0;
  std::string kBannerAdID = "banner-unused", kInterstitialAdID = "interstitial-unused",
              kRWVideoAdID = "rewarded-video-unused";

  enum class dirHero : int32_t { left = 0, right = 1, up = 2, down = 3 };
  enum class GuaiState : int32_t {
    Idle = 0, Move = 1, Moving = 2, AutoMoving = 3, Attack = 4, Skill_1 = 5, Skill_2 = 6, Death = 7,
    Waiting = 8, WT_Skill_1 = 9, WT_Skill_2 = 10, WT_Attack = 11, WT_Death = 12
  };
  using HeroBasicMsg = GameData::HeroBasicMsg;  // the same fields and setValues
  struct skillMessage {
    std::string Message;
    int Skill_ID = 0, Skill_by = 0;
    float Skill_range = 0, Skill_damage = 0;
    Vector3 Skill_pos;
    bool Skill_ToRight = false;
    void setValus() {}  // does nothing
  };

  // ---- functions
  static void printExel(int id);  // nothing
  // Writes `tableheader`, `columname`, then one line per row (cells joined by
  // ","), UTF-8, through the atomic replace. A cell holding a comma, a quote or
  // a line break is quoted (quotes doubled). False on any failure (logged).
  static bool dt2csv(const DataTable& dt, const std::string& strFilePath, const std::string& tableheader,
                     const std::string& columname);
  static bool ifInSeeRange() { return false; }
  static float GetDistance(Vector2 v1, Vector2 v2);
  static bool ifInFatRect(float x, float y, FatRect fat);
  static bool ifInRect(FatRect rec, Vector3 pos);
  static bool inLeftScene(Vector3 pos);  // -6 < x < 4 and -2.5 < y < 3.3
  static Vector2 getRandDir();
  static float VectorAngle360(Vector2 to) { return (void)to, 0; }
  // Degrees from the y axis towards the x axis.
  static float DirToAngle(Vector2 dir);
  static double getRadians(float angl);
  static float tan(float ang);  // of degrees
  // The hero index of a kind (the inverse of CommonSet::getHt); 1 for kinds that are not one of the ten.
  static int getHerRank(HeroType ht);
  static GameData::FashuType fashuType(int id);
  static GameData::TowerType towerType(int id);
  static int getCardCD(HeroType ht);
  static int getCardPrice(HeroType ht);
  static int getCardCD(int id);
  static int getCardPrice(int id);
  // Pieces between `speater`s without the empty ones and the separator itself,
  // lower-cased (ASCII) when asked.
  static std::vector<std::string> GetStrArray(const std::string& str, char speater, bool toLower);
  static std::vector<int> getPaoCfg(int gold);
  static std::string getTxtJob(int id) { return (void)id, ""; }
  static plat::DateTime GetLcTime(const std::string& timeStamp);
  // From the stamp's moment (seconds, as the game writes stamps) to now, as
  // "[-][d.]hh:mm:ss".
  static std::string DateStringFromNow(const std::string& dt);
  // "hh<sep>mm<sep>ss", the hour on the 12-hour clock (01-12) as the pattern's "hh" gives.
  static std::string GetFormatTime(plat::DateTime dt, char Separator);

  // ---- screen and interface points. Interface rectangles are laid out in
  // screen pixels here (the canvas draws straight onto the screen), so the
  // interface camera's conversions are the identity on x and y.
  static Vector3 ScreenPointToWorldPoint(Vector2 screenPoint, float planeZ);  // through the main camera
  static Vector2 UIPointToScreenPoint(Vector3 worldPoint);
  // Relative to the rectangle's centre, in its own (canvas) units.
  static Vector2 ScreenPointToUILocalPoint(const eng::SceneObject& parentRT, Vector2 screenPoint);
  // In the plane of the rectangle: the screen point at the rectangle's depth.
  static Vector3 ScreenPointToUIPoint(const eng::SceneObject& rt, Vector2 screenPoint);
};
