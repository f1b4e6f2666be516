#include "data/SingtonData.h"

#include <stdexcept>

#include "data/CommonSet.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

std::unique_ptr<SingtonData> SingtonData::singtonData;
bool SingtonData::building_ = false;

std::string SingtonData::defaultJsonPath() { return plat::dataDir() + "/saveDat1020.json"; }

SingtonData& SingtonData::getInstance() {
  if (singtonData) return *singtonData;
  if (building_) {
    // Code run by init() must use the object it is given, never this call.
    throw std::logic_error("SingtonData::getInstance() called while the data object is being set up");
  }
  building_ = true;
  std::unique_ptr<SingtonData> obj(new SingtonData());
  try {
    obj->init();
  } catch (const std::exception& e) {
    building_ = false;
    plat::logError("game data could not be set up: ", e.what());
    throw std::runtime_error(std::string("game data could not be set up: ") + e.what());
  }
  building_ = false;
  singtonData = std::move(obj);
  return *singtonData;
}

void SingtonData::destroyInstanceForTests() {
  singtonData.reset();
  building_ = false;
  JsonPath.clear();
}

void SingtonData::init() {
  JsonPath = defaultJsonPath();
  // slot: hero and card data objects
  ls_hero_WtOn.clear();
  lsMod_sc1.clear();
  lsMod_sc2.clear();
  lsBdCfg.clear();
  lsDrop.clear();
  LoadMyData();
  writeSaveNow();  // a failed write is logged and retried at the next flush
  // slot: load tables
  LoadConfiguration();
  // slot: current-battle defaults
  setBattleDefaults();
  // slot: screen layout
  initScreenData();
  // slot: default hero loadout
  setDefaultLoadout();
  lsMod_sc1 = {1, 3, 2, 5, 4, 3, 2, 1, 5, 3, 2, 4, 1, 5, 3, 2, 1, 4, 1, 3, 2, 5, 4, 3, 6};
  lsMod_sc2 = {1, 2, 3, 4, 5, 2, 3, 4, 5, 1, 2, 4, 3, 5, 1, 4, 3, 2, 1, 5, 3, 2, 4, 1, 5, 4, 2, 5, 1, 2, 3, 4, 5, 2, 6};
  // slot: live monster projectiles (lsDanG)
  lsDanG.clear();
  iffish = false;
}

void SingtonData::initDataStart() {
  // slot: derived stats
  for (int id = 1; id <= 19; ++id) setCardIns(id, 1);
  for (HeroType ht : {HeroType::Qishi, HeroType::Tianlong, HeroType::Dilong, HeroType::Fashi, HeroType::Jujishou,
                      HeroType::Tiejuren, HeroType::Zhongjian, HeroType::Yuangu, HeroType::Cike, HeroType::Guiwu})
    hesuanHero(ht);  // not Molong, which has no unit
  SaveMyData();
}

// ---- save file ----

void SingtonData::SaveMyData() { dirty_ = true; }

bool SingtonData::flushSave() {
  if (!dirty_) return true;
  return writeSaveNow();
}

bool SingtonData::writeSaveNow() {
  std::string text;
  try {
    plat::Json j = mysaveData;
    text = j.dump(-1, ' ', false, plat::Json::error_handler_t::replace);
  } catch (const std::exception& e) {
    plat::logError("save record could not be written as JSON: ", e.what());
    dirty_ = true;
    return false;
  }
  if (!plat::atomicWriteFile(JsonPath, text)) {
    plat::logError("save file not written, kept in memory and retried later: ", JsonPath);
    dirty_ = true;
    return false;
  }
  dirty_ = false;
  return true;
}

namespace {
// Moves an unusable save file aside so the first-run record never replaces it.
void keepBadSave(const std::string& path, const std::string& why) {
  std::string aside = path + ".bad-" + CommonSet::GetTimeStamp();
  plat::logError("save file ", path, " ", why, "; kept as ", aside, ", starting from a new record");
  if (!plat::renameFile(path, aside))
    throw std::runtime_error("save file " + path + " " + why + " and could not be moved aside to " + aside);
}
}  // namespace

void SingtonData::LoadMyData() {
  if (!plat::fileExists(JsonPath)) {
    InitMyData();
    return;
  }
  std::string text;
  if (!plat::readTextFile(JsonPath, text)) {
    keepBadSave(JsonPath, "cannot be read");
    InitMyData();
    return;
  }
  plat::Json j = plat::Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    keepBadSave(JsonPath, j.is_discarded() ? "is not valid JSON" : "does not hold a JSON object");
    InitMyData();
    return;
  }
  SaveData loaded;
  from_json(j, loaded);
  mysaveData = std::move(loaded);
}
