/*
 * Turns lower pieces, an optional material and gold into equipment, and runs the screen for it.
 * The static rules work on the save alone: recipe reads and checks a table row, maxCount sets it
 * against the live stocks, and forge spends and grants. The screen keeps one selection, which
 * clEquip rebuilds as a whole, so the plus, minus and forge buttons use counts that belong to the
 * shown piece. A successful forge runs clEquip again, since the stocks behind those counts have
 * changed.
 */
#include "menu/ZhuzaoMgr.h"

#include <algorithm>

#include "battle/effects/AudioManager.h"
#include "data/CommonSet.h"
#include "data/SaveData.h"
#include "data/SingtonData.h"
#include "engine/tween.h"
#include "menu/EquipBean.h"
#include "menu/HeroEquip.h"
#include "menu/UISetting.h"
#include "menu/badges.h"
#include "platform/saturate.h"

namespace {
const eng::Color kWhite{1, 1, 1, 1}, kRed{1, 0.3f, 0.25f, 1};

int cell(SingtonData& sd, int id, const char* col) { return CommonSet::strToInt(sd.getEquipData(id, col)); }
void setT(const ZhuzaoMgr::TxtRef& t, const std::string& s, eng::Color c = kWhite) {
  if (auto* x = t.get()) x->text = s, x->color = c;
}
void setImg(const ZhuzaoMgr::ObjRef& o, const std::string& sprite) {
  if (auto* img = o ? o->get<eng::Image>() : nullptr) img->sprite = sprite;
}
void act(const ZhuzaoMgr::ObjRef& o, bool on) {
  if (auto* x = o.get()) x->setActive(on);
}
}  // namespace

// ---- rules on the save

ZhuzaoMgr::Recipe ZhuzaoMgr::recipe(SingtonData& sd, int id) {
  Recipe r;
  if (!HeroEquip::validId(id)) return r;
  r.lower = cell(sd, id, "material1");
  r.lowerNeed = cell(sd, id, "material_amount");
  // A negative cell counts as 0, "no material", so it does not spoil the row; caiNeed then stays 0
  // and must not be used as a divisor.
  r.cai = std::max(0, cell(sd, id, "material2"));
  r.caiNeed = r.cai > 0 ? cell(sd, id, "material2_amount") : 0;
  r.gold = cell(sd, id, "coin_cost");
  const bool caiOk = r.cai == 0 || (r.cai <= int(SaveLimits::kMaterials) && r.caiNeed > 0);
  // A piece listed as its own ingredient is refused, because forge would then spend and grant the
  // same stock entry.
  r.valid = HeroEquip::validId(r.lower) && r.lower != id && r.lowerNeed > 0 && r.gold > 0 && caiOk;
  return r;
}

int ZhuzaoMgr::equipStock(SingtonData& sd, int id) { return HeroEquip::stock(sd, id); }

// Ids start at 1, so material 1 sits at index 0. An id past the end of a short list, or a negative
// count, reads as 0.
int ZhuzaoMgr::caiStock(SingtonData& sd, int id) {
  const auto& ls = sd.mysaveData.lsDropCai;
  return id >= 1 && id <= int(ls.size()) ? std::max(0, ls[id - 1]) : 0;
}

bool ZhuzaoMgr::canHech(SingtonData& sd, int id) {
  const Recipe r = recipe(sd, id);
  if (!r.valid) return false;
  // Whole division gives the pieces the stock covers: 7 lower pieces at 3 each give 2, while 2
  // give 0. The cai test must come first, as caiNeed is 0 without a material.
  return equipStock(sd, r.lower) / r.lowerNeed > 0 && (r.cai == 0 || caiStock(sd, r.cai) / r.caiNeed > 0);
}

int ZhuzaoMgr::maxCount(SingtonData& sd, int id) {
  // Also guards the divisions below: past this line the recipe is valid and its needs and price
  // are above 0.
  if (!canHech(sd, id)) return 0;
  const Recipe r = recipe(sd, id);
  // The scarcest input decides: 1000 gold at 300 gives 3, 7 lower pieces at 3 give 2, so the
  // answer is 2 unless the material allows fewer.
  int n = std::min(std::max(0, sd.mysaveData.getGold()) / r.gold, equipStock(sd, r.lower) / r.lowerNeed);
  if (r.cai > 0) n = std::min(n, caiStock(sd, r.cai) / r.caiNeed);
  return std::max(0, n);
}

bool ZhuzaoMgr::forgeableOnce(SingtonData& sd, int id) { return maxCount(sd, id) >= 1; }

bool ZhuzaoMgr::ifShowTan(SingtonData& sd) {
  // The four ids skipped here do not light the dot, though resetBeans still flags their tiles when
  // they can be forged.
  for (int id = 1; id <= 68; ++id)
    if (id != 1 && id != 2 && id != 35 && id != 52 && forgeableOnce(sd, id)) return true;
  return false;
}

int ZhuzaoMgr::forge(SingtonData& sd, int id, int n) {
  // The count is cut again here, so a number picked on the screen earlier cannot overspend. Zero
  // or less leaves before anything is written.
  n = std::min(n, maxCount(sd, id));
  if (n <= 0) return 0;
  const Recipe r = recipe(sd, id);
  SaveData& sv = sd.mysaveData;
  // Grown before indexing: the piece to be granted can lie past the end of a short list even when
  // the lower piece is inside it.
  if (sv.lsEquip.size() < SaveLimits::kEquipment) sv.lsEquip.resize(SaveLimits::kEquipment, 0);
  // Spend first, from the live counts.
  sv.lsEquip[r.lower - 1] -= n * r.lowerNeed;
  // Needs no size check: a count of at least 1 means caiStock found this entry in the list.
  if (r.cai > 0) sv.lsDropCai[r.cai - 1] -= n * r.caiNeed;
  // Passes the change, not the new total: 2 pieces at 300 give -600. The product stays within the
  // gold owned, because maxCount divided by the same price.
  sv.setGold(-n * r.gold);
  sv.lsEquip[id - 1] = plat::satAdd(sv.lsEquip[id - 1], n);
  if (id == 25 || id == 26 || id == 47 || id == 64) sd.upScoreDt(9);
  // noteForged must run first: it adds the id that forgedAll then looks for. A repeated piece
  // stops at the first test, so the full scan runs just for a newly noted id.
  if (noteForged(sd, id) && forgedAll(sd)) sd.upScoreDt(10);
  sd.upJobFishData(7, n);
  sd.upJobFishData(8, n);
  sd.SaveMyData();
  return n;
}

// lsEqAbid, once unused, keeps the ids forged at least once.
bool ZhuzaoMgr::noteForged(SingtonData& sd, int id) {
  auto& ls = sd.mysaveData.lsEqAbid;
  // A known id or a full list changes nothing and returns false. Saving is left to the caller.
  if (std::find(ls.begin(), ls.end(), id) != ls.end() || ls.size() >= SaveLimits::kEquipment) return false;
  ls.push_back(id);
  return true;
}

// Pieces without a valid recipe are passed over, or they would keep the set from ever being
// complete.
bool ZhuzaoMgr::forgedAll(SingtonData& sd) {
  const auto& ls = sd.mysaveData.lsEqAbid;
  for (int id = 1; id <= 68; ++id)
    if (recipe(sd, id).valid && std::find(ls.begin(), ls.end(), id) == ls.end()) return false;
  return true;
}

// ---- the screen

void ZhuzaoMgr::start() {
  act(equipShow, false);
  act(equipShowSuit, false);
  act(equipShowCai, false);
  lsEqHdStat.fill(false);
  // The dot also shows on entering the menu, not only after a visit to the forge.
  SingtonData& sd = SingtonData::getInstance();
  // While the feature is closed the dot is left as it was, not switched off.
  if (UISetting::featureOpen(sd.mysaveData.unlock_sc1_lv1, 1)) badges::set(2, ifShowTan(sd));
}

void ZhuzaoMgr::sound(int id) {
  if (auto* a = AudioManager::audiomanger.get()) a->playEffct(id);
}

void ZhuzaoMgr::initStart() {
  closePopups();
  clEquip(3);
  showTab(0);
  // Comes last because it recomputes the lsEqHdStat flags and then updates the tiles; clEquip
  // updates the tiles but leaves the flags alone.
  resetBeans();
}

void ZhuzaoMgr::doShutDown() {
  closePopups();
  // Worked out afresh on leaving, since forging has changed the stocks and gold the dot depends
  // on.
  badges::set(2, ifShowTan(SingtonData::getInstance()));
}

void ZhuzaoMgr::resetBeans() {
  SingtonData& sd = SingtonData::getInstance();
  // Entry 0 stays false, so a piece's id is its index.
  for (int id = 0; id <= 68; ++id) lsEqHdStat[id] = id >= 1 && forgeableOnce(sd, id);
  for (auto& b : lsEqBeans)
    if (auto* x = b.get()) x->resetShow(showID);
}

// Each tab has two forms that swap: kind 1 hides tabs[1] and shows tabsOn[1] with nodes[1], and
// the other two do the reverse.
void ZhuzaoMgr::showTab(int kind) {
  for (int i = 0; i < 3; ++i) {
    act(tabs[i], i != kind);
    act(tabsOn[i], i == kind);
    act(nodes[i], i == kind);
  }
}

void ZhuzaoMgr::clTab(int kind) {
  if (kind < 0 || kind > 2) return;
  sound(26);
  showTab(kind);
  // The recipe follows the tab: its first piece, unless one of its own is chosen already.
  eng::SceneObject* group = nodes[size_t(kind)].get();
  if (!group) return;
  int first = 0;
  for (auto& b : lsEqBeans) {
    EquipBean* x = b.get();
    // A tile belongs to the tab whose node is its direct parent; moving tiles under another object
    // would drop them from this search.
    if (!x || x->owner()->parent() != group) continue;
    // Leaving here also keeps the count the player has set, which clEquip would put back to the
    // maximum.
    if (x->id == showID) return;
    // First in list order, not the lowest id; 0 means none found yet.
    if (!first) first = x->id;
  }
  if (first) clEquip(first);
}

// An invalid id leaves the previous selection whole. Otherwise every field the buttons and popups
// read is refreshed from the save, so call it again after anything changes the stocks.
void ZhuzaoMgr::clEquip(int id) {
  if (!HeroEquip::validId(id)) return;
  SingtonData& sd = SingtonData::getInstance();
  showID = id;
  rec = recipe(sd, id);
  setImg(logoZao, CommonSet::getEquipLogo(id));
  setT(zaoName, sd.getEquipData(id, "equip_name"));
  const int gold = sd.mysaveData.getGold();
  if (!rec.valid) {
    // Nothing to take: the view shows zeros and the piece cannot be forged.
    setImg(heLeft, CommonSet::getEquipLogo(0));
    setImg(heRight, CommonSet::getEquipLogo(0));
    act(midNode, false);
    setT(txtGold, "0");
    setT(txtNeed, "0");
    setT(txtAll, "0");
    numHeAll = allNcai = 0;
  } else {
    setImg(heLeft, CommonSet::getEquipLogo(rec.lower));
    setImg(heRight, GameData::uiPos_coin_gold);
    // Red when one piece cannot be paid for: 250 gold at a price of 300 divides to 0. The divisor
    // is above 0 just in this valid branch.
    setT(txtGold, std::to_string(rec.gold), gold / rec.gold <= 0 ? kRed : kWhite);
    numHeAll = equipStock(sd, rec.lower);
    setT(txtNeed, std::to_string(rec.lowerNeed));
    setT(txtAll, std::to_string(numHeAll), numHeAll / rec.lowerNeed <= 0 ? kRed : kWhite);
    act(midNode, rec.cai > 0);
    if (rec.cai > 0) {
      allNcai = caiStock(sd, rec.cai);
      setImg(midlogo, CommonSet::getCaiLogo(rec.cai));
      setT(nCaiNeed, std::to_string(rec.caiNeed));
      setT(nCaiAll, std::to_string(allNcai), allNcai / rec.caiNeed <= 0 ? kRed : kWhite);
    } else {
      allNcai = 0;
    }
  }
  canHechNow = canHech(sd, id);
  numHeMax = maxCount(sd, id);
  setImg(btnHech, canHechNow ? GameData::btnPos_lan : GameData::btnPos_hui);
  // The sprite follows pieces and material alone, while the tint also wants gold. With enough
  // pieces but too little gold, the btnPos_lan sprite gets the grey tint.
  if (auto* img = btnHech ? btnHech->get<eng::Image>() : nullptr)
    img->color = canHechNow && numHeMax > 0 ? eng::Color{0.25f, 0.5f, 0.85f, 1} : eng::Color{0.45f, 0.45f, 0.48f, 1};
  // The count starts at the maximum, so forging without touching plus or minus makes as many as
  // the stocks allow.
  numAddAft = numHeMax;
  setT(txtUp, std::to_string(numAddAft));
  for (auto& b : lsEqBeans)
    if (auto* x = b.get()) x->resetShow(showID);
}

void ZhuzaoMgr::clAdd() {
  sound(25);
  if (canHechNow && numAddAft < numHeMax) ++numAddAft;
  setT(txtUp, std::to_string(numAddAft));
}

void ZhuzaoMgr::clJian() {
  sound(25);
  // May go down to 0, at which clZhuzao forges nothing.
  if (canHechNow && numAddAft > 0) --numAddAft;
  setT(txtUp, std::to_string(numAddAft));
}

void ZhuzaoMgr::clZhuzao() {
  sound(26);
  SingtonData& sd = SingtonData::getInstance();
  if (canHechNow && numAddAft > 0 && forge(sd, showID, numAddAft) > 0) {
    // Reloads the reduced stocks and sets the count to the new maximum.
    clEquip(showID);
    sound(45);
  }
  resetBeans();
}

void ZhuzaoMgr::closePopups() {
  act(equipShow, false);
  act(equipShowSuit, false);
  act(equipShowCai, false);
}

void ZhuzaoMgr::openPopup(const ObjRef& p) {
  // Closing all three first keeps at most one popup open.
  closePopups();
  sound(26);
  if (auto* o = p.get()) {
    o->setActive(true);
    // Set back to 1 so a punch still running from an earlier opening does not shift the starting
    // size.
    o->localScale = {1, 1, 1};
    eng::tw::punchScale(o, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
  }
}

void ZhuzaoMgr::openPiece(int id) {
  if (!HeroEquip::validId(id)) return;
  SingtonData& sd = SingtonData::getInstance();
  InsID = id;
  const auto lines = HeroEquip::valueLines(sd, id, "生命值+");
  const std::string name = sd.getEquipData(id, "equip_name");
  const std::vector<std::string>* suit = HeroEquip::suitLines(id);
  // No suit lines means a piece outside any suit, which gets the plain popup.
  if (!suit) {
    openPopup(equipShow);
    setT(insName, name);
    setImg(insLogo, CommonSet::getEquipLogo(id));
    setT(insTxt1, lines.first);
    setT(insTxt2, lines.second);
    setT(insDetails, name);
    return;
  }
  openPopup(equipShowSuit);
  setT(stName, name);
  setImg(stLogo, CommonSet::getEquipLogo(id));
  setT(stTxt1, lines.first);
  setT(stTxt2, lines.second);
  setT(stType, (*suit)[0]);
  setT(stIns1, (*suit)[sd.getEquipData(id, "distribute") == "法术攻击" ? 2 : 1]);
  setT(stIns2, (*suit)[3]);
  setT(stIns3, (*suit)[4]);
}

void ZhuzaoMgr::clLogoShow() { openPiece(showID); }
// Without a valid recipe it passes 0, which openPiece rejects, so no popup opens.
void ZhuzaoMgr::clHerLeft() { openPiece(rec.valid ? rec.lower : 0); }

void ZhuzaoMgr::clHerMid() {
  if (!rec.valid || rec.cai <= 0) return;
  // Holds a material id here, whereas openPiece stores an equipment id in the same field.
  InsID = rec.cai;
  openPopup(equipShowCai);
  setT(caiName, "材料");
  setImg(caiLogo, CommonSet::getCaiLogo(rec.cai));
  setT(caiDetail, CommonSet::getCaiName(rec.cai));
}

void ZhuzaoMgr::clHerRight() {
  if (!rec.valid) return;
  InsID = -1;
  openPopup(equipShowCai);
  setT(caiName, "金币");
  setImg(caiLogo, GameData::uiPos_coin_gold);
  setT(caiDetail, "普通货币");
}
