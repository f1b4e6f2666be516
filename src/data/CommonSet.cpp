/*
 * Helpers for plane geometry, range tests, angles, random draws, time stamps and reading numbers
 * from text. The random helpers all draw through getRandInt, and the new-day tests all read their
 * stamp through GetTime, so a change to either reaches every one of them. Text that cannot be read
 * gives a fallback value and a log line instead of an error. The only state kept here is Instance,
 * which awake sets.
 */
#include "data/CommonSet.h"

#include "engine/object.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>

#include "data/SingtonData.h"
#include "data/TextSplit.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/saturate.h"

using GD = GameData;
using HT = GameData::HeroType;

// ---- distances and areas ----

bool CommonSet::ifInFatRect(Vector3 pos, FatRect f) {
  // Strict on all sides: a point exactly on an edge is outside.
  return f.x1 < pos.x && pos.x < f.x2 && f.y1 < pos.y && pos.y < f.y2;
}

bool CommonSet::inScene(Vector3 pos) { return ifInFatRect(pos, SingtonData::getInstance().warRect); }
bool CommonSet::allInScene(Vector3 pos) { return ifInFatRect(pos, SingtonData::getInstance().sceneRect); }

// Corners are tested both ways round, so a rectangle lying wholly inside the other is found
// whichever is passed first.
bool CommonSet::ifRectInter(FatRect f1, FatRect f2) {
  auto inX = [](float x, const FatRect& f) { return f.x1 < x && x < f.x2; };
  auto inY = [](float y, const FatRect& f) { return f.y1 < y && y < f.y2; };
  // Corner tests only: crossing rectangles and equal ones do not count.
  return (inX(f1.x1, f2) && inY(f1.y1, f2)) || (inX(f1.x1, f2) && inY(f1.y2, f2)) ||
         (inX(f1.x2, f2) && inY(f1.y1, f2)) || (inX(f1.x2, f2) && inY(f1.y2, f2)) ||
         (inX(f2.x1, f1) && inY(f2.y1, f1)) || (inX(f2.x1, f1) && inY(f2.y2, f1)) ||
         (inX(f2.x2, f1) && inY(f2.y1, f1)) || (inX(f2.x2, f1) && inY(f2.y2, f1));
}

FatRect CommonSet::getLsRect(Vector3 pos) { return {pos.x - 6.2f, pos.x, pos.y - 0.5f, pos.y + 0.5f}; }

// lent is the full width but heit is half the height: lent 4 and heit 1 around the origin give x
// -2 to 2 and y -1 to 1.
FatRect CommonSet::getArect(Vector3 pos, float lent, float heit) {
  return {pos.x - lent / 2, pos.x + lent / 2, pos.y - heit, pos.y + heit};
}

Vector3 CommonSet::getBornPosPao(FatRect fr) {
  // Gives whole-number points only. The casts cut toward zero and the end is excluded, so x from
  // -3.5 to 4.2 yields -3 to 3.
  int i = getRandInt(int(fr.x1), int(fr.x2));
  int j = getRandInt(int(fr.y1), int(fr.y2));
  return {float(i), float(j), 0};
}

// ---- range tests ----

bool CommonSet::ifInRange(Vector3 target, Vector3 self, bool isright, GD::RangeType type, float lent, float kuan) {
  switch (type) {
    case GD::RangeType::yuan:
      return GetDistance(self, target) < lent;
    case GD::RangeType::juxing: {
      // A target at the same x counts as ahead in both directions. kuan is the reach up and down
      // separately, so the box is twice that high.
      bool ahead = isright ? target.x >= self.x : target.x <= self.x;
      return ahead && std::fabs(target.y - self.y) < kuan && std::fabs(target.x - self.x) < lent;
    }
    default:
      return false;
  }
}

bool CommonSet::ifInRange(GuaiType gt, Vector3 target, Vector3 self, bool isright, GD::RangeType type, float lent,
                          float kuan) {
  if (gt == GuaiType::FengJuRen_dun) self.x -= 1.6f;  // its shield reaches out to the left
  return ifInRange(target, self, isright, type, lent, kuan);
}

// ---- angles and directions ----

namespace {
constexpr double kPi = 3.14159265358979323846;

// Unsigned angle between two vectors in degrees, 0 when either is zero.
float unsignedAngle(Vector2 a, Vector2 b) {
  double la = std::sqrt(double(a.x) * a.x + double(a.y) * a.y);
  double lb = std::sqrt(double(b.x) * b.x + double(b.y) * b.y);
  // Keeps the division below from running on a zero length.
  if (la * lb < 1e-15) return 0;
  double c = (double(a.x) * b.x + double(a.y) * b.y) / (la * lb);
  // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
  c = std::clamp(c, -1.0, 1.0);
  return float(std::acos(c) * 180.0 / kPi);
}
float crossZ(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

// Signed angle, negative when the turn to the second vector is counterclockwise: from (1, 0) to
// (0, 1) is -90, to (0, -1) is 90.
float CommonSet::VectorAngle(Vector2 from, Vector2 to) {
  float a = unsignedAngle(from, to);
  return crossZ(from, to) > 0 ? -a : a;
}

// Counts counterclockwise, the opposite sense to VectorAngle: from (1, 0) to (0, 1) is 90, to (0,
// -1) is 270.
float CommonSet::VectorAngle360(Vector2 from, Vector2 to) {
  float a = unsignedAngle(from, to);
  return crossZ(from, to) > 0 ? a : 360 - a;
}

float CommonSet::getAngle(Vector3 mid, Vector3 outer) {
  // The angle is taken from the horizontal on the side where outer lies: up and to the right at a
  // slant gives 45, up and to the left -45. A point straight above uses the left side and gives
  // -90.
  Vector2 ref = outer.x > mid.x ? Vector2{1, 0} : Vector2{-1, 0};
  return VectorAngle({outer.x - mid.x, outer.y - mid.y}, ref);
}

Vector2 CommonSet::getDir(Vector3 start, Vector3 end) {
  float dx = end.x - start.x, dy = end.y - start.y;
  float len = std::sqrt(dx * dx + dy * dy);
  // Points that practically coincide have no direction; the zero vector avoids dividing by almost
  // nothing.
  if (len <= 0.00001f) return {0, 0};
  return {dx / len, dy / len};
}

Vector2 CommonSet::AngleToDir(float ang) {
  double r = double(ang) * kPi / 180.0;
  return {float(std::cos(r)), float(std::sin(r))};
}

Vector3 CommonSet::getRandV3() {
  Vector2 d = AngleToDir(float(getRandInt(0, 360)));
  return {d.x, d.y, 0};
}

Vector3 CommonSet::getRandDir3() {
  // Each part runs from -0.99 to 0.98, so the result is not of unit length and can be zero.
  int a = getRandInt(-99, 99);
  int b = getRandInt(-99, 99);
  return {a * 0.01f, b * 0.01f, 0};
}

// ---- random numbers ----

int CommonSet::getRandInt(int start, int end) { return plat::randomRange(start, end); }

// A per of 0 still succeeds one time in 100; -1 never does, and 99 or more always does.
bool CommonSet::byPersent(int per) { return getRandInt(0, 100) < per + 1; }

int CommonSet::getRandIntOrfu(int start, int end) {
  int r = getRandInt(start, end);
  // For draws of 0 and up, odd numbers stay and even ones turn negative: 3 gives 3, 4 gives -4.
  return r % 2 == 1 ? r : -r;
}

void CommonSet::shuffle(std::vector<int>& list) {
  int n = int(list.size());
  for (int i = 0; i < n; ++i) {
    int keep = list[i];
    int r = getRandInt(0, n);
    list[i] = list[r];
    list[r] = keep;
  }
}

int CommonSet::getRaCao() {
  std::vector<int> l{1, 2, 3, 4, 5, 6, 7, 8, 9};
  shuffle(l);
  shuffle(l);
  // Shuffling only swaps entries, so the digits stay distinct: 7, 2, 9, 4 in front give 7294.
  return 1000 * l[0] + 100 * l[1] + 10 * l[2] + l[3];
}

// ---- time stamps and the day boundary ----

std::string CommonSet::GetTimeStamp() { return GetTimeStamp(plat::deviceClock().nowLocal()); }

// Stamps are Unix seconds: local times convert with the offset in force at the
// moment they stand for, so a stamp means one moment in every zone and season.
std::string CommonSet::GetTimeStamp(plat::DateTime dt) {
  const plat::DateTime utc = plat::deviceClock().localToUtc(dt);
  double secs = (utc - plat::fromUnixSeconds(0)).totalSeconds();
  // nearbyint in the default rounding mode: a half goes to the even neighbour
  return std::to_string(int64_t(std::nearbyint(secs)));
}

namespace {
// About year 8300 either side of 1970: room for any zone offset within the
// range of DateTime, so the tick arithmetic below cannot overflow.
constexpr int64_t kMaxStampSeconds = 200'000'000'000;

bool stampSeconds(const std::string& timeStamp, int64_t& secs) {
  const char* b = timeStamp.data();
  const char* e = b + timeStamp.size();
  auto [p, ec] = std::from_chars(b, e, secs);
  // The whole text must be used up, so "12x" fails although 12 was read.
  return ec == std::errc() && p == e && secs >= -kMaxStampSeconds && secs <= kMaxStampSeconds;
}
}  // namespace

bool CommonSet::stampReadable(const std::string& timeStamp) {
  int64_t secs = 0;
  return timeStamp.empty() || stampSeconds(timeStamp, secs);
}

plat::DateTime CommonSet::GetTime(const std::string& timeStamp) {
  int64_t secs = 0;
  if (!timeStamp.empty() && !stampSeconds(timeStamp, secs)) {
    plat::logWarn("time stamp is not a whole number of seconds within years 1-9999: \"", timeStamp.substr(0, 40),
                  "\"; read as 1970-01-01");
    // A failed read can leave a number behind, such as one outside the range, so it is cleared.
    secs = 0;
  }
  return plat::deviceClock().utcToLocal(plat::fromUnixSeconds(secs));
}

plat::TimeSpan CommonSet::DateDiff2(plat::DateTime dt1, plat::DateTime dt2) {
  int64_t d = dt1.ticks - dt2.ticks;
  return plat::TimeSpan{d < 0 ? -d : d};
}

plat::DateTime CommonSet::dayBoundary(plat::DateTime t) {
  // Midnight less 18 hours: 05:30 on the 10th gives 06:00 on the 9th.
  return t.hour() >= 6 ? t.date().addHours(6) : t.date().addHours(-18);
}

// One wrong clock answer a year ahead would otherwise lock a daily reset until
// that date; the second of slack absorbs the rounding of stamps to seconds.
bool CommonSet::stampInFuture(const std::string& storedStamp, plat::DateTime now) {
  return GetTime(storedStamp) > now.addSeconds(1);
}

bool CommonSet::ifNewDayByBoundary(const std::string& storedStamp, plat::DateTime now) {
  // At 07:00 a stamp from 05:00 the same day lies before the boundary and counts as a new day; at
  // 05:00 one from 07:00 the day before does not. An empty stamp reads as 1970 and counts.
  return GetTime(storedStamp) < dayBoundary(now) || stampInFuture(storedStamp, now);
}

bool CommonSet::ifNewDayByHours(const std::string& storedStamp, plat::DateTime now) {
  // Unsigned distance: a stamp 24 h or more ahead (the clock set back) counts too.
  return DateDiff2(GetTime(storedStamp), now).hours() / 24 >= 1;
}

// ---- numbers and text ----

namespace {
std::string_view trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  std::string_view v(s.data() + b, e - b);
  // from_chars accepts a minus sign but no plus.
  if (!v.empty() && v[0] == '+') v.remove_prefix(1);
  return v;
}
}  // namespace

// A number too large for int reads as the nearest end (logged), never wrapped.
int CommonSet::strToInt(const std::string& str) {
  if (str.empty()) return 0;
  std::string_view v = trimmed(str);
  int64_t out = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // On overflow from_chars still moves past all the digits, so reaching the end shows the text was
  // a pure number. With other characters after it, it falls through to the next test.
  if (ec == std::errc::result_out_of_range && p == v.data() + v.size()) {
    plat::logWarn("number too large: \"", str, "\"; read as the nearest int");
    return v[0] == '-' ? INT_MIN : INT_MAX;
  }
  if (ec != std::errc() || p != v.data() + v.size() || v.empty()) {
    plat::logWarn("not a whole number: \"", str, "\"; read as 0");
    return 0;
  }
  // Values that fit 64 bits but not int end up here: 3000000000 becomes 2147483647.
  if (out > INT_MAX || out < INT_MIN) plat::logWarn("number too large: \"", str, "\"; read as the nearest int");
  return plat::satInt(out);
}

float CommonSet::strToFlo(const std::string& str) {
  if (str.empty()) return 0;
  std::string_view v = trimmed(str);
  double out = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // from_chars also reads "inf" and "nan", hence the test for a finite value.
  if (ec != std::errc() || p != v.data() + v.size() || v.empty() || !std::isfinite(out)) {
    plat::logWarn("not a finite number: \"", str, "\"; read as 0");
    return 0;
  }
  // 1e39 fits a double but not a float, so it is held at FLT_MAX.
  if (std::fabs(out) > double(FLT_MAX)) {
    plat::logWarn("number too large: \"", str, "\"; read as the nearest float");
    return out < 0 ? -FLT_MAX : FLT_MAX;
  }
  return float(out);
}

namespace {
std::vector<std::string> splitStrings(const std::string& s, char sep) {
  std::vector<std::string> out;
  for (std::string_view piece : splitKeep(s, sep)) out.emplace_back(piece);
  return out;
}
}  // namespace

std::vector<std::string> CommonSet::GetStrArray(const std::string& str) { return splitStrings(str, '\\'); }
std::vector<std::string> CommonSet::GetStrArrayBlank(const std::string& str) { return splitStrings(str, ' '); }

eng::Ref<CommonSet> CommonSet::Instance;

void CommonSet::awake() {
  // The first instance stays; a copy arriving with a later scene removes its whole object before
  // it can replace Instance.
  if (Instance && Instance.get() != this) {
    obj().destroy();
    return;
  }
  Instance = ref<CommonSet>();
  obj().keepAcrossLoads();
}
