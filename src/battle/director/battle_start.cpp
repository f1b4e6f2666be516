/*
 * Turns a command-line battle choice into the state the battle starts from. The text is parsed
 * into a BattleChoice without touching shared data; preparation then checks that choice against
 * the round tables, and only afterwards resets the shared SingtonData, fills in scene, round,
 * mode, degree and wave, and derives the loadout and circle locks from them. A refusal returns
 * false with a message and leaves the current battle fields as they were.
 */
#include "battle/director/battle_start.h"

#include <cstdlib>

#include "battle/director/round_check.h"
#include "data/SingtonData.h"
#include "data/row_ids.h"
#include "menu/WarConfig.h"

namespace battle {
namespace {
using RM = GameData::RoundMod;
using HT = GameData::HeroType;

// The whole text must be a number from 0 to 100000: trailing characters as in 12x stop strtol
// early and are refused, and a value too large for long comes back as LONG_MAX, above the limit.
// On failure out keeps its old value.
bool toInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = strtol(s.c_str(), &end, 10);
  if (*end != '\0' || v < 0 || v > 100000) return false;
  out = int(v);
  return true;
}

bool modeByName(const std::string& s, RM& out) {
  static const std::pair<const char*, RM> names[] = {{"basic", RM::basic},   {"fangxian", RM::fangxian},
                                                     {"kapai", RM::kapai},   {"cryWar", RM::cryWar},
                                                     {"rouge", RM::rouge},   {"singHero", RM::singHero}};
  for (auto& [n, m] : names)
    if (s == n) return out = m, true;
  return false;
}

// The loadout and the circle locks, as the pre-battle panel leaves them.
void setLoadout(SingtonData& sd) {
  // A reference into the save, so the padding to three entries becomes part of what prepareBattle
  // writes out at its end.
  auto& hand = sd.mysaveData.lsHandHeroCfg;
  while (hand.size() < 3) hand.push_back(HT::Nobody);
  const size_t unlocked = sd.mysaveData.lsUnlockHero.size();
  sd.ls_hero_WtOn = {HT::Nobody, HT::Nobody, HT::Nobody};
  if (unlocked == 1) sd.ls_hero_WtOn[0] = hand[0];
  if (unlocked == 2) {
    sd.ls_hero_WtOn[0] = hand[0];
    sd.ls_hero_WtOn[1] = hand[1];
    sd.lockZhen1 = false;
    sd.lockZhen2 = true;
  }
  if (unlocked >= 3) {
    for (int i = 0; i < 3; ++i) sd.ls_hero_WtOn[i] = hand[i];
    sd.lockZhen1 = sd.lockZhen2 = false;
  }
  // The first matching branch wins, so scenes 9 and 2 ignore the round number. In the last branch
  // round 10 locks circles 3 and 4 and round 11 opens them, while rounds 9, 15 and 22 leave those
  // two as they were.
  if (sd.sceneNum == 9) {
    sd.lockZhen3 = sd.lockZhen4 = false;
  } else if (sd.sceneNum == 2) {
    sd.lockZhen1 = sd.lockZhen2 = sd.lockZhen3 = sd.lockZhen4 = false;
  } else if (sd.roundNum == 1 && sd.mysaveData.unlock_sc1_lv1 <= 0) {
    sd.ls_hero_WtOn[0] = HT::Qishi;
    sd.ls_hero_WtOn[1] = HT::Fashi;
    sd.lockZhen1 = false;
    sd.lockZhen2 = true;
  } else if (sd.roundNum != 9 && sd.roundNum != 15 && sd.roundNum != 22) {
    sd.lockZhen3 = sd.lockZhen4 = sd.roundNum < 11;
  }
  // Comes after the scene rules because it overrides them: scene 2 has just opened all four, and
  // kapai closes 3 and 4 again.
  if (sd.roundMod == RM::kapai && (sd.sceneNum == 1 || sd.sceneNum == 2)) {
    sd.lockZhen1 = sd.lockZhen2 = false;
    sd.lockZhen3 = sd.lockZhen4 = true;
  }
  // The battle reads a fourth entry in places; keep the list at four as the defaults do.
  if (sd.ls_hero_WtOn.size() < 4) sd.ls_hero_WtOn.push_back(HT::Nobody);
}
}  // namespace

bool parseBattleChoice(const std::string& text, BattleChoice& out, std::string& error) {
  error = "--battle takes S-R[:MODE[:DEGREE]], for example 1-3, 2-10:fangxian or 9-2:basic:2";
  std::string rest = text, mode, degree;
  // 9-2:basic:2 splits into rest 9-2, mode basic and degree 2; 1-3::2 leaves the mode empty, which
  // keeps the default.
  if (auto c = rest.find(':'); c != std::string::npos) {
    mode = rest.substr(c + 1);
    rest = rest.substr(0, c);
    if (auto c2 = mode.find(':'); c2 != std::string::npos) {
      degree = mode.substr(c2 + 1);
      mode = mode.substr(0, c2);
    }
  }
  auto dash = rest.find('-');
  if (dash == std::string::npos) return false;
  BattleChoice c;
  if (!toInt(rest.substr(0, dash), c.sceneNum) || !toInt(rest.substr(dash + 1), c.roundNum)) return false;
  if (!mode.empty() && !modeByName(mode, c.mode)) {
    error = "--battle: unknown mode " + mode + " (basic, fangxian, kapai, cryWar, rouge, singHero)";
    return false;
  }
  if (!degree.empty()) {
    int d = 0;
    if (!toInt(degree, d) || d < 1 || d > 3) {
      error = "--battle: the degree is 1, 2 or 3";
      return false;
    }
    c.degree = GameData::EasyLv(d - 1);
  }
  out = c;
  error.clear();
  return true;
}

bool prepareBattle(const BattleChoice& c, std::string& error) {
  SingtonData& sd = SingtonData::getInstance();
  const std::string name = std::to_string(c.sceneNum) + "-" + std::to_string(c.roundNum);
  const int waveRow = rowid::wave(c.sceneNum, c.roundNum, 1);
  const int roundRow = rowid::round(c.sceneNum, c.roundNum);
  if (waveRow < 0 || roundRow < 0) {
    error = "no round " + name + ": scenes are numbered 1 to " + std::to_string(rowid::kMaxScene) +
            " and rounds 1 to " + std::to_string(rowid::kMaxRound);
    return false;
  }
  if (!sd.roundCfgDic.hasRow(std::to_string(waveRow)) || !sd.roundDataDic.hasRow(std::to_string(roundRow))) {
    error = "no round " + name + " in the round tables (roundCfg row " + std::to_string(waveRow) +
            ", roundData row " + std::to_string(roundRow) + ")";
    return false;
  }
  if (!checkRoundRows(sd, c.sceneNum, c.roundNum, error)) {
    error = "round " + name + " cannot be played: " + error;
    return false;
  }
  if (c.wave > 0 && rowid::wave(c.sceneNum, c.roundNum, c.wave) < 0) {
    error = "round " + name + " has no wave " + std::to_string(c.wave);
    return false;
  }
  if (c.wave > 0 && !sd.roundCfgDic.hasRow(std::to_string(rowid::wave(c.sceneNum, c.roundNum, c.wave)))) {
    error = "round " + name + " has no wave " + std::to_string(c.wave);
    return false;
  }
  // Everything that can refuse the round has run by now. Degree and wave are assigned after
  // reInitGameData, so nothing it sets can replace them, and setLoadout needs scene, round and
  // mode in place.
  sd.initDataStart();
  sd.sceneNum = c.sceneNum;
  sd.roundNum = c.roundNum;
  sd.roundMod = c.mode;
  sd.ifGameNew = false;
  sd.reInitGameData(c.sceneNum, c.roundNum, c.mode);
  sd.degree = c.degree;
  if (c.wave > 0) sd.nowWave = c.wave;
  setLoadout(sd);
  WarConfig::setLsDrop(sd.ifGameNew, int(sd.degree));
  sd.mysaveData.LaseRoundNum = c.roundNum;
  sd.SaveMyData();
  return true;
}

}  // namespace battle
