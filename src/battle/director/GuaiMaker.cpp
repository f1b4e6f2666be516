// The wave spawner: a round-table row becomes groups; each group appears
// after its cumulative delay and most kinds stand in a line at the right edge.
#include <algorithm>

#include "battle/director/SpawnManager.h"
#include "battle/director/round_check.h"
#include "data/CommonSet.h"
#include "data/row_ids.h"
#include "data/SingtonData.h"
#include "enemies/GuaiCtrl.h"
#include "engine/world.h"
#include "platform/log.h"

namespace {
using GT = GameData::GuaiType;

// Accepts digits with an optional leading minus. "12" and "-5" pass; an empty cell, a lone "-",
// "+5", "1.5" and a cell with a space do not. Ranges are left to the caller.
bool isWholeNumber(const std::string& s) {
  if (s.empty()) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// An empty list passes, since there is no cell to object to; initGuaiList therefore tests for an
// empty monster list separately.
bool wholeNumbers(const std::vector<std::string>& cells) {
  return std::all_of(cells.begin(), cells.end(), isWholeNumber);
}

enum class Band { spawn, middle, far, farthest };

// Chooses which random position method createEnyms uses. A kind not listed starts in the spawn
// band, so a new monster needs an entry only if it appears elsewhere.
Band bandOf(GT gt) {
  switch (gt) {
    case GT::BianfuTou: case GT::BossFenmo: case GT::BossZuandi: return Band::middle;
    case GT::SishenGu: return Band::far;
    case GT::RedChao: case GT::Sishen: return Band::farthest;
    default: return Band::spawn;
  }
}

// Kinds whose group keeps its spawn positions.
bool staysPut(GT gt) {
  return gt == GT::BianfuTou || gt == GT::RedChao || gt == GT::BossFenmo || gt == GT::BossZuandi;
}
}  // namespace

// Checks the whole row before storing any group, so a wave is loaded completely or not at all. The
// list is emptied first; after a failure GuaiMaker finds nothing and returns instead of repeating
// the previous wave.
bool SpawnManager::initGuaiList(int sceneNum, int roundNum, int waveNum) {
  guaiCfgLs.clear();
  if (!singData) return false;
  const int id = rowid::wave(sceneNum, roundNum, waveNum);
  const SingtonData& sd = *singData;
  const std::string total = sd.getRdCfgData(id, GameData::zd_rd_allWave);
  const std::string zhen = sd.getRdCfgData(id, GameData::zd_rd_zhenType);
  const auto ids = CommonSet::GetStrArray(sd.getRdCfgData(id, GameData::zd_rd_guaiTypes));
  const auto nums = CommonSet::GetStrArray(sd.getRdCfgData(id, GameData::zd_rd_guaiNums));
  const auto delays = CommonSet::GetStrArray(sd.getRdCfgData(id, GameData::zd_rd_delay));
  // A bad row is a data error: report it and start no wave.
  auto bad = [&](const char* what) {
    plat::logError("roundCfg row ", id, ": ", what, "; wave ", waveNum, " not started");
    return false;
  };
  // Tested ahead of the cells, so that an absent row is reported as such and not as a bad number.
  if (!sd.roundCfgDic.hasRow(std::to_string(id))) return bad("missing row");
  if (!isWholeNumber(total)) return bad("waveTotle is not a whole number");
  if (!isWholeNumber(zhen)) return bad("zhenType is not a whole number");
  if (!wholeNumbers(ids) || !wholeNumbers(nums) || !wholeNumbers(delays))
    return bad("monster, amount or delay holds a cell that is not a whole number");
  // The three lists are read by the same index, so the amounts and delays must reach at least as
  // far as the monsters. Extra entries are ignored: with two monsters and three amounts, the third
  // amount is never read.
  if (ids.empty() || nums.size() < ids.size() || delays.size() < ids.size())
    return bad("fewer amount or delay entries than monster entries");
  for (size_t i = 0; i < ids.size(); ++i) {
    const int n = CommonSet::strToInt(nums[i]);
    if (n < 1 || n > battle::kMaxGroupAmount) return bad("an amount is outside 1..200");
  }
  for (size_t i = 0; i < ids.size(); ++i) {
    GuaiCfgBean g;
    g.gtInt = CommonSet::strToInt(ids[i]);
    g.guaiNum = CommonSet::strToInt(nums[i]);
    g.delay = float(CommonSet::strToInt(delays[i]));
    g.zhenType = CommonSet::strToInt(zhen);
    guaiCfgLs.push_back(g);
  }
  return true;
}

// Delays add up from group to group: 0, 3 and 2 make the groups appear after 0, 3 and 5 seconds.
void SpawnManager::GuaiMaker() {
  if (guaiCfgLs.empty() || !singData) return;
  // Must be read before the loop. Groups without delay spawn inside it and enter guaiStructList,
  // so a later reading would count them twice. With 2 monsters left and new groups of 3 and 5, the
  // wave total is 10.
  const int alive = int(guaiStructList.size());  // earlier waves' monsters count towards this one
  float d = 0;
  int sum = 0;
  for (const GuaiCfgBean& g : guaiCfgLs) {
    d += g.delay;
    const GT kind = CommonSet::getGtByInt(g.gtInt);
    if (eng::world().hasTemplate(monsterTemplate(kind))) {
      sum += g.guaiNum;
    } else {
      // Counting what never appears would keep the wave from ever finishing.
      plat::logWarn("battle: monster id ", g.gtInt, " has no template; its group of ", g.guaiNum, " is skipped");
    }
    // Raised for a skipped kind too, because createEnyms takes one off before it looks at the
    // template. Both sides must stay paired for the counter to return to zero.
    ++pendingGroups_;
    if (d <= 0) {
      createEnyms(g.gtInt, g.guaiNum, g.zhenType, d);
    } else {
      // The group is captured by value, as guaiCfgLs may be refilled for another wave before the
      // timer fires.
      delay(d, [this, g, d] { createEnyms(g.gtInt, g.guaiNum, g.zhenType, d); });
    }
  }
  singData->guaiNumWave = sum + alive;
  singData->guaiDieNumWave = 0;
}

void SpawnManager::testAddGuai(int sce, int rd, int wv) {
  if (initGuaiList(sce, rd, wv)) GuaiMaker();
}

void SpawnManager::createEnyms(int gtInt, int gNum, int zhen, float /*delay*/) {
  if (pendingGroups_ > 0) --pendingGroups_;
  const GT kind = CommonSet::getGtByInt(gtInt);
  // tempList carries this one group to setPosByZhen; clearing it here also drops what a group that
  // kept its positions left behind.
  tempList.clear();
  if (!eng::world().hasTemplate(monsterTemplate(kind))) return;
  for (int i = 0; i < gNum; ++i) {
    Vector3 pos;
    switch (bandOf(kind)) {
      case Band::spawn: pos = getRandomBornPos2(); break;
      case Band::middle: pos = getRandomBornMid(); break;
      case Band::far: pos = getRandomBornFar(); break;
      case Band::farthest: pos = getRandomBornFarFar(); break;
    }
    eng::SceneObject* o = spawnMonster(kind, pos);
    if (o && kind != GT::RedChao) tempList.push_back(o->ref());
  }
  if (staysPut(kind)) return;
  setPosByZhen(zhen);
}

// Moves the group from its random positions into a line at the left edge x1 of bornRect. Spacing
// depends on the number of monsters, and the list is emptied once they are placed.
void SpawnManager::setPosByZhen(int /*zhen*/) {
  std::erase_if(tempList, [](const eng::Ref<eng::SceneObject>& r) { return !r; });
  const int n = int(tempList.size());
  if (n == 0 || !singData) return;
  const FatRect& br = singData->bornRect;
  const float b = (br.y2 - br.y1) * 0.1f;
  // Shifts the line up by 0, 0.3 or 0.6 of b, so groups do not all stand at the same height. The
  // slot choice for a single monster relies on getRandInt excluding its upper bound.
  const int a = CommonSet::getRandInt(0, 3);
  Vector3 p;
  p.x = br.x1;
  p.y = (br.y1 + br.y2) * 0.5f + b * float(a) * 0.3f;
  p.z = 0.12f * p.y + 0.1f;
  auto slots = [&](int count, float c) {
    std::vector<Vector3> s;
    for (int k = 0; k < count; ++k) {
      Vector3 q = p;
      // Fans out from the centre: k = 0, 1, 2, 3, 4 gives 0, -1, +1, -2, +2 times b * c.
      q.y += k % 2 == 0 ? float(k / 2) * b * c : -float((k + 1) / 2) * b * c;
      s.push_back(q);
    }
    return s;
  };
  std::vector<Vector3> s;
  if (n == 1) {
    s = slots(3, 2.2f);
    if (auto* o = tempList[0].get()) o->setPosition(s[size_t(CommonSet::getRandInt(0, 3))]);
    tempList.clear();
    return;
  }
  // Two or three monsters draw from five slots, which leaves random gaps. Larger groups get one
  // slot each, with spacing falling from 1.4 to 1.0 as they grow.
  if (n <= 3) s = slots(5, 1.9f);
  else if (n <= 5) s = slots(n, 1.4f);
  else if (n == 6) s = slots(6, 1.2f);
  else if (n <= 8) s = slots(n, 1.1f);
  else s = slots(n, 1.0f);
  shuffle(s);
  for (int i = 0; i < n; ++i)
    if (auto* o = tempList[size_t(i)].get()) o->setPosition(s[size_t(i)]);
  tempList.clear();
}

void SpawnManager::shuffle(std::vector<Vector3>& list) {
  const int n = int(list.size());
  for (int i = 0; i < n; ++i) std::swap(list[size_t(i)], list[size_t(CommonSet::getRandInt(0, n))]);
}

Vector3 SpawnManager::getRandomBornPos2() const {
  // Values are in tenths of a unit: the fallback of 165 centres x on 16.5, and y runs from -2.5 to
  // about 3.5.
  const int bg = singData ? singData->bornGuai : 165;
  return {float(CommonSet::getRandInt(bg - 10, bg + 10)) * 0.1f, float(CommonSet::getRandInt(-25, 35)) * 0.1f, 0};
}

Vector3 SpawnManager::getRandomBornMid() const {
  const int bg = singData ? singData->bornGuai : 165;
  return {float(CommonSet::getRandInt(bg - 10, bg + 10)) * 0.1f, float(CommonSet::getRandInt(-12, 12)) * 0.1f, 0};
}

Vector3 SpawnManager::getRandomBornFar() const {
  return {float(CommonSet::getRandInt(200, 220)) * 0.1f, float(CommonSet::getRandInt(-25, 35)) * 0.1f, 0};
}

Vector3 SpawnManager::getRandomBornFarFar() const {
  return {float(CommonSet::getRandInt(460, 480)) * 0.1f, float(CommonSet::getRandInt(-25, 35)) * 0.1f, 0};
}

eng::SceneObject* SpawnManager::spawnMonster(GameData::GuaiType gt, Vector3 pos, const char* name) {
  const char* templ = monsterTemplate(gt);
  // Nothing is created or listed for a kind without a template; callers must expect null.
  if (!*templ || !eng::world().hasTemplate(templ)) return nullptr;
  eng::SceneObject* o = eng::world().instantiate(templ, pos);
  if (!o) return nullptr;
  o->name = name ? name : monsterName(gt);
  if (auto* gc = o->get<GuaiCtrl>()) gc->initSetByType(gt);
  // Every monster made here enters the list that GuaiMaker counts and ifInGuaiLs searches.
  guaiStructList.push_back({o->ref(), gt});
  return o;
}
