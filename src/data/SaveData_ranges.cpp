// SaveData, the ranges of its counters and indexes: what an edited or
// damaged save holds outside them is corrected on load, and named.
#include <algorithm>
#include <string>

#include "data/SaveData.h"

namespace {
// The nearest value in lo..hi, with a note when `v` was outside.
void inRange(const std::string& path, int& v, int lo, int hi, plat::JsonReadIssues& issues) {
  if (v >= lo && v <= hi) return;
  const int to = std::clamp(v, lo, hi);
  issues.corrected.push_back(path + " (" + std::to_string(v) + " is outside " + std::to_string(lo) + ".." +
                             std::to_string(hi) + ", set to " + std::to_string(to) + ")");
  v = to;
}
void notNegative(const std::string& path, int& v, plat::JsonReadIssues& issues) {
  inRange(path, v, 0, INT_MAX, issues);
}
// A masked amount below 0 (shown as "-5000" in the title) becomes 0.
void maskedNotNegative(const char* what, int amount, void (SaveData::*set)(int, bool), SaveData& rec,
                       plat::JsonReadIssues& issues) {
  if (amount >= 0) return;
  issues.corrected.push_back(std::string(what) + " (" + std::to_string(amount) + " is below 0, set to 0)");
  (rec.*set)(0, true);
}
// A stock list shorter than its ids is padded with zeros, so what a box or a
// wish grants has a place to land.
void padTo(const char* path, std::vector<int>& list, size_t n, plat::JsonReadIssues& issues) {
  if (list.size() >= n) return;
  issues.corrected.push_back(std::string(path) + " (a list of " + std::to_string(list.size()) +
                             " entries, padded to " + std::to_string(n) + ")");
  list.resize(n, 0);
}
}  // namespace

void correctSaveRanges(SaveData& rec, plat::JsonReadIssues& issues) {
  using L = SaveLimits;
  maskedNotNegative("gold", rec.getGold(), &SaveData::setGold, rec, issues);
  maskedNotNegative("diamonds", rec.getZuan(), &SaveData::setZuan, rec, issues);
  maskedNotNegative("skill-up points", rec.getSkup(), &SaveData::setSkup, rec, issues);
#define CG_COUNT(f) notNegative(#f, rec.f, issues);
  CG_COUNT(crystlNum) CG_COUNT(boxYaoshi) CG_COUNT(xingNum) CG_COUNT(saoNum) CG_COUNT(luckGold)
  CG_COUNT(perUpNum) CG_COUNT(timeGao)
#undef CG_COUNT
  // The supply strip: claims index its list (lsGoods[numGetZhi] is the next one).
  inRange("numGetZhi", rec.numGetZhi, 0, int(rec.lsGoods.size()), issues);
  inRange("zhiCd", rec.zhiCd, 0, 600, issues);
  inRange("boxJlLeft", rec.boxJlLeft, 0, 5, issues);
  inRange("boxZuanTm", rec.boxZuanTm, 1, 5, issues);
  inRange("boxShenTm", rec.boxShenTm, 1, 10, issues);
  inRange("qyshop.numOpen", rec.qyshop.numOpen, 0, 10, issues);
  for (auto [name, q] : {std::pair{"qyZuan", &rec.qyZuan}, {"qyWu", &rec.qyWu}, {"qygao", &rec.qygao}}) {
    inRange(std::string(name) + ".numOpen", q->numOpen, 0, std::max(0, q->numMax), issues);
    notNegative(std::string(name) + ".cd", q->cd, issues);
  }
  notNegative("qyshop.cd", rec.qyshop.cd, issues);
  for (size_t d = 0; d < rec.lsQian.size(); ++d) inRange("lsQian[" + std::to_string(d) + "]", rec.lsQian[d], 0, 2, issues);
  padTo("lsEquip", rec.lsEquip, L::kEquipment, issues);
  padTo("lsDropCai", rec.lsDropCai, L::kMaterials, issues);
  for (size_t i = 0; i < rec.lsEquip.size(); ++i) notNegative("lsEquip[" + std::to_string(i) + "]", rec.lsEquip[i], issues);
  for (size_t i = 0; i < rec.lsDropCai.size(); ++i)
    notNegative("lsDropCai[" + std::to_string(i) + "]", rec.lsDropCai[i], issues);
}
