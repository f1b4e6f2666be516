#include "data/SaveData.h"

#include "data/CommonSet.h"

namespace {
// Masked write: fresh mask, then hied, cao and flag in that order.
void writeMasked(int amount, int& hied, int& cao, int& flag) {
  int m = CommonSet::getRaCao();
  hied = amount ^ m;
  cao = m;
  flag = amount;
}
}  // namespace

void SaveData::setGold(int val) { writeMasked(getGold() + val, hiedGold, caoGold, flagGold); }
void SaveData::setZuan(int val) { writeMasked(getZuan() + val, hiedZuan, caoZuan, flagZuan); }
void SaveData::setSkup(int val) { writeMasked(getSkup() + val, hiedSkup, caoSkup, flagSkup); }
void SaveData::setGold(int val, bool) { writeMasked(val, hiedGold, caoGold, flagGold); }
void SaveData::setZuan(int val, bool) { writeMasked(val, hiedZuan, caoZuan, flagZuan); }
void SaveData::setSkup(int val, bool) { writeMasked(val, hiedSkup, caoSkup, flagSkup); }

void to_json(plat::Json& j, const SaveData& v) {
  j = plat::Json::object();
#define CG_SD_TO(f) j[#f] = v.f;
  CG_SAVEDATA_FIELDS(CG_SD_TO)
#undef CG_SD_TO
}

void from_json(const plat::Json& j, SaveData& v) {
#define CG_SD_FROM(f) ::plat::readField(j, #f, v.f);
  CG_SAVEDATA_FIELDS(CG_SD_FROM)
#undef CG_SD_FROM
}
