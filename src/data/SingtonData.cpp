#include "data/SingtonData.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "data/CommonSet.h"
#include "data/hero_hand.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

std::unique_ptr<SingtonData> SingtonData::singtonData;
bool SingtonData::building_ = false;

std::function<double()> SingtonData::monotonicSeconds = [] {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
};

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
  clampSavedLevels();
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
  if (!keepHeldSave()) {
    reportWriteFailure("the damaged save file could not be copied aside first (full disk?); it is left as it is");
    return false;
  }
  std::string text;
  try {
    plat::Json j = mysaveData;
    text = j.dump(-1, ' ', false, plat::Json::error_handler_t::replace);
  } catch (const std::exception& e) {
    reportWriteFailure(std::string("save record could not be written as JSON: ") + e.what());
    return false;
  }
  std::string why;
  if (!plat::atomicWriteFile(JsonPath, text, why)) {
    reportWriteFailure(why);
    return false;
  }
  if (failedWrites_ > 0) plat::logInfo("save file written again after ", failedWrites_, " failed attempt(s)");
  failedWrites_ = 0;
  dirty_ = false;
  return true;
}

// A write that keeps failing (read-only folder, full disk) is retried at every
// flush but logged once and then at most every kWriteLogSeconds.
void SingtonData::reportWriteFailure(const std::string& why) {
  dirty_ = true;
  ++failedWrites_;
  const double now = monotonicSeconds();
  if (failedWrites_ > 1 && now - lastWriteLog_ < kWriteLogSeconds) return;
  lastWriteLog_ = now;
  plat::logError("save file not written (", failedWrites_, " failed attempt(s)), kept in memory and retried: ", why);
}

// Moves an unusable save file aside (or copies it, from `text`) so the new
// record never replaces it. When no copy can be made (a full disk) the game
// still starts, from first-run values in memory, and the file is left as it
// is: every write first tries the copy again, and fails (with the disk
// notice) until it is made.
bool SingtonData::keepBadSave(const std::string& why, const std::string* text) {
  const std::string aside = plat::keepAside(JsonPath, "bad-" + CommonSet::GetTimeStamp(), text);
  if (aside.empty()) {
    heldSave_ = HeldSave{text ? std::optional<std::string>(*text) : std::nullopt};
    plat::logError("save file ", JsonPath, " ", why, " and no copy of it could be kept; starting from a new record",
                   " in memory, the file is left as it is until a copy can be made");
    return false;
  }
  plat::logError("save file ", JsonPath, " ", why, "; kept as ", aside, ", starting from a new record");
  return true;
}

bool SingtonData::keepHeldSave() {
  if (!heldSave_) return true;
  const std::string* text = heldSave_->text ? &*heldSave_->text : nullptr;
  const std::string aside = plat::keepAside(JsonPath, "bad-" + CommonSet::GetTimeStamp(), text);
  if (aside.empty()) return false;
  plat::logInfo("save file ", JsonPath, ": the damaged file is now kept as ", aside);
  heldSave_.reset();
  return true;
}

namespace {
void logReadIssues(const std::string& path, const plat::JsonReadIssues& issues, const std::string& aside) {
  for (const std::string& f : issues.unreadable)
    plat::logError("save file ", path, ": field ", f, " could not be read; first-run value used");
  for (const std::string& f : issues.corrected) plat::logError("save file ", path, ": field ", f, " corrected");
  if (!issues.missing.empty()) {
    std::string names;
    for (const std::string& f : issues.missing) names += (names.empty() ? "" : ", ") + f;
    plat::logError("save file ", path, ": ", issues.missing.size(), " field(s) missing, first-run values used: ",
                   names);
  }
  if (!aside.empty()) plat::logError("save file ", path, ": the file as it was is kept as ", aside);
}
}  // namespace

void SingtonData::LoadMyData() {
  plat::removeStaleTemps(JsonPath);
  if (!plat::fileExists(JsonPath)) {
    InitMyData();
    return;
  }
  std::error_code dirCheck;
  // A FIFO or device would block or feed endless bytes: refuse it. A folder
  // cannot be read and is moved aside below.
  if (!plat::isRegularFile(JsonPath) && !std::filesystem::is_directory(JsonPath, dirCheck))
    throw std::runtime_error("save file " + JsonPath +
                             " is not a plain file (a FIFO or device); move it away and start again");
  std::string text;
  if (!plat::readTextFile(JsonPath, text)) {
    keepBadSave("cannot be read", nullptr);
    InitMyData();
    return;
  }
  plat::Json j;
  std::string why;
  const bool parsed = plat::parseJsonText(text, j, why);
  if (!parsed || !j.is_object()) {
    // Too deep or too many keys counts as corrupt: the file is kept aside.
    keepBadSave(parsed ? "does not hold a JSON object" : "cannot be read as JSON (" + why + ")", nullptr);
    InitMyData();
    return;
  }
  // Fields the file cannot give keep their first-run values.
  InitMyData();
  SaveData loaded = mysaveData;
  const plat::JsonReadIssues issues = readSaveJson(j, loaded);
  if (!issues.empty()) {
    // The record is written back at once: keep the file as it was first.
    std::string aside = plat::keepAside(JsonPath, "bad-" + CommonSet::GetTimeStamp(), &text);
    if (aside.empty()) {
      // No room for the copy: the fields are not trusted without it either.
      logReadIssues(JsonPath, issues, "");
      keepBadSave("has unreadable fields", &text);
      return;  // first-run values, from InitMyData above
    }
    logReadIssues(JsonPath, issues, aside);
  }
  for (const std::string& which : loaded.maskMismatches())
    plat::logWarn("save file ", JsonPath, ": the plain copy of the ", which,
                  " disagrees with the masked amount; the masked amount is used");
  mysaveData = std::move(loaded);
  repairGoalLists();
  for (const std::string& note : hand::normaliseHand(mysaveData.lsHandHeroCfg, mysaveData.lsUnlockHero))
    plat::logWarn("save file ", JsonPath, ": ", note);
}
