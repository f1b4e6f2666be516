// The current battle's settings and counters, and the battle field layout.
#include "data/CommonSet.h"
#include "data/row_ids.h"
#include "data/SingtonData.h"

namespace {

using HT = GameData::HeroType;
using RM = GameData::RoundMod;

}  // namespace

// Holds the battle in progress and the geometry of its field, all in members of the one shared
// object. Several functions here each reset their own subset of those members, so a field added to
// the battle state has to be placed in every one of them that should start it afresh. Entering a
// round goes through reInitGameData, which reads sceneNum and roundNum from the object and
// therefore needs them set beforehand. The layout half turns the screen's width and height into an
// aspect class and picks one of two sets of field bounds from it.
void SingtonData::setBattleDefaults() {
  zhaoGold = 0;
  ifGameNew = false;
  ifShowXianEff = false;
  canHeroMove = true;
  sceneNum = 1;
  roundNum = 1;
  roundMod = RM::basic;
  degree = GameData::EasyLv::com;
  nowWave = 1;
  allWave = 4;
  guaiNumWave = 4;
  guaiDieNumWave = 0;
  ifBackRd = false;
}

void SingtonData::setDefaultLoadout() { ls_hero_WtOn = {HT::Qishi, HT::Fashi, HT::Nobody, HT::Nobody}; }

GameData::scType SingtonData::aspectClass(int width, int height) {
  // The quotient is single precision on purpose: exact ratios such as 2.3
  // fall just below their threshold.
  const double a = static_cast<float>(width) / static_cast<float>(height);
  using ST = GameData::scType;
  // The thresholds are tested from widest to narrowest, so the first hit wins. 2400x1080 gives
  // 2.22 and st_220; 2300x1000 gives a float just under 2.3 and also ends in st_220.
  if (a >= 2.3) return ST::st_230;
  if (a >= 2.19) return ST::st_220;
  if (a >= 2.05) return ST::st_205;
  if (a >= 1.85) return ST::st_190;
  if (a >= 1.7) return ST::st_180;
  if (a >= 1.55) return ST::st_166;
  return ST::st_pad;
}

void SingtonData::initScreenData() {
  const auto [w, h] = screenSizeSource();
  initScreenData(w, h);
}

void SingtonData::initScreenData(int width, int height) {
  paoRect.setValu(200, 1800, 300, 900);
  paoBornRect.setValu(300, 1700, 350, 850);
  zuanBsRect.setValu(2.5f, 9.5f, -3, 2.5f);
  scType = aspectClass(width, height);

  // 16:9 and 5:3 screens get the narrow field; the wide one serves the rest,
  // tablets included.
  const bool narrow = scType == GameData::scType::st_180 || scType == GameData::scType::st_166;
  // 1920x1080 is 1.78, so st_180 and the narrow field; 1024x768 is 1.33, so st_pad and the wide
  // one.
  if (narrow) {
    sceneRect.setValu(-7, 13, -4, 5);
    warRect.setValu(-6.52f, 12, -3.75f, 4);
    bornRect.setValu(13, 14.6f, -3.2f, 3);
    bornGuai = 125;
  } else {
    sceneRect.setValu(-7.4f, 16, -4.9f, 5.85f);
    warRect.setValu(-6.7f, 14.7f, -4.2f, 4.8f);
    bornRect.setValu(16.5f, 17.6f, -3.2f, 3);
    bornGuai = 165;
  }
}

// Both number parameters are ignored, and roundMod is not stored from rdMod either; the caller
// sets all three members itself.
void SingtonData::reInitGameData(int /*scNum*/, int /*rdNum*/, GameData::RoundMod rdMod) {
  soAddhp50 = sohpPer105 = soDamHp105 = soSjKill = soUpFang22 = false;
  soFKilGod102 = soFDunSj = soFJiansu = soGDieG20 = false;
  canHeroMove = true;

  switch (rdMod) {
    case RM::basic:
      guaiDieNumWave = 0;
      zhaoGold = 100;
      douNum = 0;
      soneDeTime = 1.2f;
      degree = GameData::EasyLv::com;
      nowWave = 1;
      lockUpCry = false;
      if (sceneNum == 1 && roundNum == 1) zhaoGold = 0;  // the tutorial round starts empty
      break;
    case RM::fangxian:
      douNum = 0;
      zhaoGold = 100;
      degree = GameData::EasyLv::com;
      nowWave = 1;
      guaiDieNumWave = 0;
      break;
    case RM::singHero:
      zhaoGold = 100;
      degree = GameData::EasyLv::com;
      nowWave = 1;
      guaiDieNumWave = 0;
      break;
    case RM::kapai:
      zhaoGold = 0;
      degree = GameData::EasyLv::com;
      nowWave = 1;
      guaiDieNumWave = 0;
      break;
    // These two modes keep the counters, currency and difficulty they arrive with; only the flags
    // above and allWave below change.
    case RM::cryWar:
    case RM::rouge:
      break;
  }
  // Wave 1's row carries the wave count for the whole round: scene 1, round 2 reads row 100201.
  allWave = CommonSet::strToInt(getRdCfgData(rowid::wave(sceneNum, roundNum, 1), GameData::zd_rd_allWave));
}

void SingtonData::backToRoundAfter() {
  zhaoGold = 0;
  roundMod = RM::basic;
  // The difficulty comes back from the save record, while scene and round stay as they were.
  degree = mysaveData.lastEasyLv;
  nowWave = 1;
  allWave = 8;
  guaiNumWave = 4;
  guaiDieNumWave = 0;
}

void SingtonData::initDataRd1() {
  nowWave = 1;
  allWave = 4;
  douNum = 0;
  soneDeTime = 1.2f;
  lockZhen1 = false;
  lockZhen2 = lockZhen3 = lockZhen4 = true;
  zhaoGold = 0;
  guaiDieNumWave = 0;
  lockUpCry = false;
  soAddhp50 = sohpPer105 = soDamHp105 = soSjKill = soUpFang22 = false;
  soFKilGod102 = soFDunSj = soFJiansu = soGDieG20 = false;
  sceneNum = 1;
  roundNum = 1;
  roundMod = RM::basic;
  degree = GameData::EasyLv::com;
  ifGameNew = true;
  // The record is changed here without being marked for writing, so these values reach the file
  // with the next save.
  mysaveData.LaseRoundNum = 1;
  mysaveData.lsHandHeroCfg = {HT::Qishi, HT::Fashi, HT::Nobody};
  ls_hero_WtOn = {HT::Qishi, HT::Fashi, HT::Nobody};
}

void SingtonData::addDanG(eng::Ref<eng::SceneObject> obj) {
  // Empty references are dropped on each add, which keeps the list from filling up with dead
  // slots.
  std::erase_if(lsDanG, [](const eng::Ref<eng::SceneObject>& r) { return !r; });
  lsDanG.push_back(std::move(obj));
}

SingtonData::HeroType SingtonData::getRankHt(HeroType now, int rank) const {
  // rank picks among the two heroes other than now: 1 is the first of them, anything else the
  // second. With {Qishi, Fashi, Nobody}, Fashi gets Qishi for 1 and Nobody for 2.
  if (ls_hero_WtOn.size() < 3) return HT::Nobody;
  const HeroType l0 = ls_hero_WtOn[0], l1 = ls_hero_WtOn[1], l2 = ls_hero_WtOn[2];
  if (now == l0) return rank == 1 ? l1 : l2;
  if (now == l1) return rank == 1 ? l0 : l2;
  if (now == l2) return rank == 1 ? l0 : l1;
  return HT::Nobody;
}
