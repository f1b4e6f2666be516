/*
 * Gathers static helpers for geometry, hero and card lookups, text, time and screen points. The
 * distance and rectangle helpers hand their points to CommonSet, the flat ones lifted to z 0, so
 * both classes follow the same rules. Lookups by id or kind answer unknown input with a default
 * instead of failing.
 */
#include "data/util/CommonSetSpare.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "data/CommonSet.h"
#include "engine/camera.h"
#include "engine/object.h"
#include "engine/world.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

using GD = GameData;
using HT = GameData::HeroType;

void CommonSetSpare::printExel(int) {}

namespace {
std::string csvCell(const std::string& c) {
  // Plain cells go out unchanged. The cell a"b becomes "a""b", which a CSV reader turns back into
  // a"b.
  if (c.find_first_of(",\"\r\n") == std::string::npos) return c;
  std::string out = "\"";
  for (char ch : c) out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return out + "\"";
}
}  // namespace

bool CommonSetSpare::dt2csv(const DataTable& dt, const std::string& strFilePath, const std::string& tableheader,
                            const std::string& columname) {
  // Both heading lines are written as given, without csvCell, so columname must arrive already
  // joined with commas. An empty tableheader still leaves an empty first line.
  std::string text = tableheader + "\n" + columname + "\n";
  for (const auto& row : dt.rows) {
    for (size_t i = 0; i < row.size(); ++i) text += (i ? "," : "") + csvCell(row[i]);
    text += "\n";
  }
  return plat::atomicWriteFile(strFilePath, text);
}

float CommonSetSpare::GetDistance(Vector2 v1, Vector2 v2) {
  return CommonSet::GetDistance({v1.x, v1.y, 0}, {v2.x, v2.y, 0});
}

bool CommonSetSpare::ifInFatRect(float x, float y, FatRect fat) { return CommonSet::ifInFatRect({x, y, 0}, fat); }
bool CommonSetSpare::ifInRect(FatRect rec, Vector3 pos) { return CommonSet::ifInFatRect(pos, rec); }
bool CommonSetSpare::inLeftScene(Vector3 p) { return -6 < p.x && p.x < 4 && -2.5f < p.y && p.y < 3.3f; }

Vector2 CommonSetSpare::getRandDir() {
  Vector3 d = CommonSet::getRandDir3();
  return {d.x, d.y};
}

// Passing x before y measures from the y axis: (0, 1) gives 0, (1, 0) gives 90 and (-1, 0) gives
// -90. The factor is 180 / pi.
float CommonSetSpare::DirToAngle(Vector2 dir) { return float(std::atan2(dir.x, dir.y)) * 57.29578f; }
double CommonSetSpare::getRadians(float angl) { return double(angl) * 3.14159265358979323846 / 180.0; }
// The std:: matters: a plain tan here would name this member and call itself.
float CommonSetSpare::tan(float ang) { return std::tan(ang * 0.017453292f); }

int CommonSetSpare::getHerRank(HT ht) {
  for (int i = 1; i <= 10; ++i)
    if (CommonSet::getHt(i) == ht) return i;
  // A result of 1 therefore means either index 1 or no match, and callers can't tell the two
  // apart.
  return 1;
}

GD::FashuType CommonSetSpare::fashuType(int id) {
  return id == 11 ? GD::FashuType::zhiliao : id == 12 ? GD::FashuType::leibao : GD::FashuType::noting;
}

GD::TowerType CommonSetSpare::towerType(int id) {
  switch (id) {
    case 7: return GD::TowerType::jianta;
    case 8: return GD::TowerType::liannu;
    case 9: return GD::TowerType::mofata;
    case 10: return GD::TowerType::tongtian;
    default: return GD::TowerType::noting;
  }
}

int CommonSetSpare::getCardCD(HT ht) {
  switch (ht) {
    case HT::Fashi:
    case HT::Bing_juren: return 9;
    case HT::Bing_jian: return 5;
    case HT::Bing_gong:
    case HT::Bing_qiang: return 6;
    case HT::Bing_mofa: return 8;
    default: return 9;
  }
}

int CommonSetSpare::getCardPrice(HT ht) { return ht == HT::Bing_juren || ht == HT::Bing_qiang ? 80 : 50; }

int CommonSetSpare::getCardCD(int id) {
  static const int kCd[] = {5, 12, 12, 12, 20, 20, 8, 10, 10, 10, 10};  // cards 1-11
  // Ids count from 1 and the table from 0, so card 5 reads kCd[4], which is 20.
  return id >= 1 && id <= 11 ? kCd[id - 1] : 8;
}

int CommonSetSpare::getCardPrice(int id) {
  static const int kPrice[] = {50, 80, 50, 50, 50, 80};  // cards 1-6
  return id >= 1 && id <= 6 ? kPrice[id - 1] : 50;
}

std::vector<std::string> CommonSetSpare::GetStrArray(const std::string& str, char speater, bool toLower) {
  std::vector<std::string> out;
  size_t start = 0;
  // Running i up to str.size() lets the end of the text close the last piece as a separator would.
  // With ',' and toLower, "a,,B" gives "a" and "b".
  for (size_t i = 0; i <= str.size(); ++i) {
    if (i < str.size() && str[i] != speater) continue;
    std::string piece = str.substr(start, i - start);
    // Moved on before the empty check, so a skipped piece still advances the start.
    start = i + 1;
    if (piece.empty() || piece == std::string(1, speater)) continue;
    if (toLower)
      for (char& c : piece) c = char(std::tolower(static_cast<unsigned char>(c)));
    out.push_back(std::move(piece));
  }
  return out;
}

std::vector<int> CommonSetSpare::getPaoCfg(int gold) {
  // Gold of 2999 gives the first list and 3000 the second. From 5000 up the result is empty, so
  // check its size before indexing.
  if (gold < 3000) return {0, 0, 0, 0, 5};
  if (gold < 5000) return {0, 0, 0, 1, 4};
  return {};
}

plat::DateTime CommonSetSpare::GetLcTime(const std::string& timeStamp) { return CommonSet::GetTime(timeStamp); }

std::string CommonSetSpare::DateStringFromNow(const std::string& dt) {
  const plat::TimeSpan span = plat::deviceClock().nowLocal() - CommonSet::GetTime(dt);
  int64_t t = span.ticks;
  const bool negative = t < 0;
  // Negating the lowest int64_t would overflow, so one is added before the negation and given back
  // in unsigned arithmetic: t = -1 gives 0 + 1 = 1.
  const uint64_t u = negative ? uint64_t(-(t + 1)) + 1 : uint64_t(t);
  const uint64_t perSec = uint64_t(plat::kTicksPerSecond);
  const uint64_t secs = u / perSec, frac = u % perSec;
  // For example, 90061 seconds split into 1 day, 1 hour, 1 minute and 1 second, printed as
  // "1.01:01:01". The day part is left out when it is 0.
  const uint64_t days = secs / 86400, h = secs / 3600 % 24, m = secs / 60 % 60, s = secs % 60;
  char buf[64];
  int n = snprintf(buf, sizeof buf, "%s", negative ? "-" : "");
  if (days) n += snprintf(buf + n, sizeof buf - size_t(n), "%llu.", (unsigned long long)days);
  n += snprintf(buf + n, sizeof buf - size_t(n), "%02llu:%02llu:%02llu", (unsigned long long)h,
                (unsigned long long)m, (unsigned long long)s);
  if (frac) snprintf(buf + n, sizeof buf - size_t(n), ".%07llu", (unsigned long long)frac);
  return buf;
}

std::string CommonSetSpare::GetFormatTime(plat::DateTime dt, char Separator) {
  // Hours 0 and 12 both show as 12, while 13 shows as 01.
  const int h12 = dt.hour() % 12 == 0 ? 12 : dt.hour() % 12;
  char buf[16];
  snprintf(buf, sizeof buf, "%02d%c%02d%c%02d", h12, Separator, dt.minute(), Separator, dt.second());
  return buf;
}

Vector3 CommonSetSpare::ScreenPointToWorldPoint(Vector2 screenPoint, float planeZ) {
  eng::Camera* cam = eng::world().mainCamera();
  if (!cam) {
    plat::logWarn("ScreenPointToWorldPoint: no main camera");
    return {0, 0, planeZ};
  }
  Vector3 w = cam->screenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  // Only x and y come from the camera; the depth is replaced by planeZ.
  return {w.x, w.y, planeZ};
}

Vector2 CommonSetSpare::UIPointToScreenPoint(Vector3 worldPoint) { return {worldPoint.x, worldPoint.y}; }

Vector2 CommonSetSpare::ScreenPointToUILocalPoint(const eng::SceneObject& parentRT, Vector2 screenPoint) {
  const eng::Rect r = parentRT.screenRect();
  const Vector2 c = r.center();
  // Converts pixels to the rectangle's own units: a size of 100 drawn 200 pixels wide gives 0.5,
  // so a point 50 pixels right of the centre becomes 25. A side without extent gives 0 instead of
  // a division by zero.
  const float kx = r.w > 0 ? parentRT.size.x / r.w : 0, ky = r.h > 0 ? parentRT.size.y / r.h : 0;
  return {(screenPoint.x - c.x) * kx, (screenPoint.y - c.y) * ky};
}

Vector3 CommonSetSpare::ScreenPointToUIPoint(const eng::SceneObject& rt, Vector2 screenPoint) {
  return {screenPoint.x, screenPoint.y, rt.position().z};
}
