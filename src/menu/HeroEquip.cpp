/*
 * Moves equipment between the shared stock and a hero's three slots, and runs the popups that lead
 * to each move. The functions that take the save data make the change; the click methods call them
 * and, if something changed, run after() to close the popups and redraw. A tap on a slot sets
 * selEqType and opens the worn piece or the pool, and a tap in the pool opens a detail or compare
 * popup. resetEquips must come first, because the clicks act on the hero it stores in ht.
 */
#include "menu/HeroEquip.h"

#include "battle/effects/AudioManager.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "menu/EquipHuan.h"
#include "menu/HeroPanel.h"

namespace {
using ET = GameData::EquipType;
using HT = GameData::HeroType;
bool isMagic(HT ht) { return ht == HT::Tianlong || ht == HT::Cike || ht == HT::Fashi; }
const ET kKinds[] = {ET::wuqi, ET::fangju, ET::shipin};
void set(const HeroEquip::TxtRef& t, const std::string& s) {
  if (auto* x = t.get()) x->text = s;
}
void act(const HeroEquip::ObjRef& o, bool on) {
  if (auto* x = o.get()) x->setActive(on);
}
}  // namespace

bool HeroEquip::fits(HT h, int id, ET kind) {
  if (!validId(id) || CommonSet::equipType(id) != kind) return false;
  // Weapons split by parity: even ids go to the heroes isMagic accepts, odd ids to the rest. The
  // other two kinds fit any hero.
  return kind != ET::wuqi || (id % 2 == 0) == isMagic(h);
}

int HeroEquip::stock(SingtonData& sd, int id) {
  const auto& ls = sd.mysaveData.lsEquip;
  // Entry id - 1 holds the count; an id beyond the end of the list counts as none in stock.
  return validId(id) && id <= int(ls.size()) ? ls[id - 1] : 0;
}

int& HeroEquip::worn(SavedHeroMsg& s, ET kind) {
  return kind == ET::wuqi ? s.jian_id : kind == ET::fangju ? s.kai_id : s.jie_id;
}

std::vector<int> HeroEquip::poolIds(SingtonData& sd, HT h, ET kind) {
  std::vector<int> out;
  // Ids come out in ascending order, and oneKeyEquip takes the last one as the best.
  for (int id = 1; id <= 68; ++id)
    if (fits(h, id, kind) && stock(sd, id) >= 1) out.push_back(id);
  return out;
}

namespace {
// Moves one piece from stock onto the slot; the worn one goes back.
void swapIn(SingtonData& sd, SavedHeroMsg& s, int id) {
  // The caller has checked that the piece fits and is in stock, and it recalculates and saves
  // afterwards. The list is grown before it is indexed. Putting on 7 over 5 takes one off id 7 and
  // adds one to id 5; the same id on both sides leaves the stock unchanged.
  auto& ls = sd.mysaveData.lsEquip;
  if (ls.size() < 68) ls.resize(68, 0);
  int& slot = HeroEquip::worn(s, CommonSet::equipType(id));
  ls[id - 1] -= 1;
  if (HeroEquip::validId(slot)) ls[slot - 1] += 1;
  slot = id;
}
}  // namespace

bool HeroEquip::equip(SingtonData& sd, HT h, int id) {
  if (!validId(id) || !fits(h, id, CommonSet::equipType(id)) || stock(sd, id) < 1) return false;
  swapIn(sd, sd.s_dataObj(h), id);
  sd.hesuanHero(h);
  sd.SaveMyData();
  return true;
}

bool HeroEquip::takeOff(SingtonData& sd, HT h, ET kind) {
  int& slot = worn(sd.s_dataObj(h), kind);
  if (slot == 0) return false;
  auto& ls = sd.mysaveData.lsEquip;
  if (ls.size() < 68) ls.resize(68, 0);
  // A slot id that is not valid is cleared without adding to the stock.
  if (validId(slot)) ls[slot - 1] += 1;
  slot = 0;
  sd.hesuanHero(h);
  sd.SaveMyData();
  return true;
}

// As the one-key rule has it, a better worn piece is swapped for the best in
// stock too; it goes back to the stock, so nothing is lost.
bool HeroEquip::oneKeyEquip(SingtonData& sd, HT h) {
  bool any = false;
  for (ET k : kKinds) {
    // A kind with nothing in stock keeps its worn piece. Recalculating and saving wait until all
    // three kinds are done.
    const std::vector<int> ids = poolIds(sd, h, k);
    if (ids.empty()) continue;
    swapIn(sd, sd.s_dataObj(h), ids.back());
    any = true;
  }
  if (!any) return false;
  sd.hesuanHero(h);
  sd.SaveMyData();
  return true;
}

bool HeroEquip::takeAllOff(SingtonData& sd, HT h) {
  SavedHeroMsg& s = sd.s_dataObj(h);
  auto& ls = sd.mysaveData.lsEquip;
  if (ls.size() < 68) ls.resize(68, 0);
  bool any = false;
  for (ET k : kKinds) {
    int& slot = worn(s, k);
    if (slot == 0) continue;
    if (validId(slot)) ls[slot - 1] += 1;
    slot = 0;
    any = true;
  }
  if (!any) return false;
  sd.hesuanHero(h);
  sd.SaveMyData();
  return true;
}

// An accessory leaves the switch and uses the last return. Its prefix comes from the caller
// because the two popups word it differently.
std::pair<std::string, std::string> HeroEquip::valueLines(SingtonData& sd, int id, const std::string& life) {
  switch (CommonSet::equipType(id)) {
    case ET::wuqi: return {sd.getEquipData(id, 7) + "+" + sd.getEquipData(id, 8), ""};
    case ET::fangju: return {"物理防御+" + sd.getEquipData(id, 8), "魔法防御+" + sd.getEquipData(id, 9)};
    case ET::shipin: break;
  }
  return {life + sd.getEquipData(id, 8), ""};
}

const std::vector<std::string>* HeroEquip::suitLines(int id) {
  const std::vector<std::string>* lines = nullptr;
  switch (CommonSet::getSuit(id)) {
    case GameData::SuitType::xiuluo: lines = &GameData::suitXiuluo; break;
    case GameData::SuitType::yue: lines = &GameData::suitYue; break;
    case GameData::SuitType::dashu: lines = &GameData::suitDashu; break;
    case GameData::SuitType::miyin: lines = &GameData::suitMiyin; break;
    default: break;
  }
  // Only lists of at least five entries are handed out, so callers can index 0 to 4 after a null
  // check.
  return lines && lines->size() >= 5 ? lines : nullptr;
}

eng::Color HeroEquip::suitColour(bool complete) {
  return complete ? eng::Color{0x55 / 255.0f, 1, 0, 1} : eng::Color{0x4F / 255.0f, 0x6A / 255.0f, 0x6A / 255.0f, 1};
}

void HeroEquip::sound(int id) {
  if (auto* a = AudioManager::audiomanger.get()) a->playEffct(id);
}

void HeroEquip::resetEquips(HT h) {
  ht = h;
  SingtonData& sd = SingtonData::getInstance();
  SavedHeroMsg& s = sd.s_dataObj(h);
  static const char* empty[] = {"武器", "护甲", "饰品"};
  for (int i = 0; i < 3; ++i) {
    eng::SceneObject* o = slots[i].get();
    if (!o) continue;
    const int id = worn(s, kKinds[i]);
    if (auto* img = o->get<eng::Image>()) {
      // Empty slots ask for logo ids -11, -12 and -13, in slot order.
      img->sprite = CommonSet::getEquipLogo(validId(id) ? id : -11 - i);
      img->color = validId(id) ? eng::Color{0.3f, 0.55f, 0.4f, 1} : eng::Color{0.25f, 0.28f, 0.35f, 1};
    }
    if (auto* t = o->getInChildren<eng::Text>(true))
      t->text = validId(id) ? sd.getEquipData(id, 1) : std::string(empty[i]) + "（空）";
  }
}

void HeroEquip::after() {
  act(eqPool, false);
  act(eqIns1, false);
  if (auto* h = eqIns2.get()) h->owner()->setActive(false);
  resetEquips(ht);
  // The search starts from this object's parent; if no HeroPanel is found, only the slots are
  // redrawn.
  if (auto* p = owner()->parent() ? owner()->parent()->getInParent<HeroPanel>() : nullptr) {
    p->resetIns(ht);
    p->upAllLogo();
  }
}

void HeroEquip::clSlot(int slot) {
  if (slot < 0 || slot > 2) return;
  sound(25);
  selEqType = kKinds[slot];
  const int id = worn(SingtonData::getInstance().s_dataObj(ht), selEqType);
  // ifDelSelf remembers that the slot is occupied; clPoolPos uses it to choose between the
  // comparison and the single-piece popup.
  ifDelSelf = validId(id);
  if (ifDelSelf) {
    showEquip(id, true);
  } else {
    showPool();
  }
}

void HeroEquip::showPool() {
  lsEqIds = poolIds(SingtonData::getInstance(), ht, selEqType);
  act(eqPool, true);
  act(eqIns1, false);
  SingtonData& sd = SingtonData::getInstance();
  if (auto* t = poolEmpty.get()) t->owner()->setActive(lsEqIds.empty());
  // Cell i shows lsEqIds[i], the same index clPoolPos uses. Cells past the end of the list are
  // hidden.
  for (int i = 0; i < int(lsEqShow.size()); ++i) {
    eng::SceneObject* c = lsEqShow[i].get();
    if (!c) continue;
    const bool on = i < int(lsEqIds.size());
    c->setActive(on);
    if (!on) continue;
    const int id = lsEqIds[i];
    if (auto* img = c->get<eng::Image>()) img->sprite = CommonSet::getEquipLogo(id);
    if (auto* t = c->getInChildren<eng::Text>(true))
      t->text = std::to_string(stock(sd, id));  // a cell reads its stock; the name is on the detail popup
  }
}

void HeroEquip::clPoolPos(int pos) {
  if (pos < 0 || pos >= int(lsEqIds.size())) return;  // an empty cell
  sound(25);
  const int wornId = worn(SingtonData::getInstance().s_dataObj(ht), selEqType);
  if (ifDelSelf && validId(wornId)) {
    if (auto* h = eqIns2.get()) h->setByPar(lsEqIds[pos], wornId);
    return;
  }
  showEquip(lsEqIds[pos], false);
}

void HeroEquip::showEquip(int id, bool wornPiece) {
  SingtonData& sd = SingtonData::getInstance();
  showId = id;
  act(eqIns1, true);
  act(btnChuan, !wornPiece);
  act(btnTuo, wornPiece);
  act(btnHuan, wornPiece);
  set(insName, sd.getEquipData(id, 1));
  if (auto* img = insLogo ? insLogo->get<eng::Image>() : nullptr) img->sprite = CommonSet::getEquipLogo(id);
  const auto v = valueLines(sd, id, "生命值+");
  set(insTxt1, v.first), set(insTxt2, v.second);
  const std::string kind = sd.getEquipData(id, 7);
  const std::vector<std::string>* lines = suitLines(id);
  act(nodeSuit, lines != nullptr && lines->size() >= 5);
  if (!lines || lines->size() < 5) return;
  // Recalculates before the suit flag is read from the hero's data. The colour therefore tells
  // whether the hero's suit is complete, not whether this piece is worn.
  sd.hesuanHero(ht);
  const eng::Color c = suitColour(sd.dataObj(ht).equipMsg.ifSuit);
  set(stName, (*lines)[0]);
  set(stIns1, (*lines)[kind == "法术攻击" ? 2 : 1]);
  set(stIns2, (*lines)[3]);
  set(stIns3, (*lines)[4]);
  for (const TxtRef* t : {&stIns1, &stIns2, &stIns3})
    if (auto* x = t->get()) x->color = c;
}

void HeroEquip::clChuan() {
  sound(46);
  if (HeroEquip::equip(SingtonData::getInstance(), ht, showId)) after();
}

void HeroEquip::clTuo() {
  sound(46);
  if (takeOff(SingtonData::getInstance(), ht, selEqType)) after();
}

void HeroEquip::clHuan() {
  sound(25);
  // Marks the tap as a replacement, so the next pool tap opens the comparison.
  ifDelSelf = true;
  showPool();
}

// Through equip(): the piece worn in the slot goes back to the stock.
void HeroEquip::clTihuan(int id) {
  sound(46);
  if (equip(SingtonData::getInstance(), ht, id)) after();
}

void HeroEquip::AonekeyChuan() {
  sound(46);
  // after() runs only when something changed, so a press without effect leaves the popups as they
  // are.
  if (oneKeyEquip(SingtonData::getInstance(), ht)) after();
}

void HeroEquip::AonekeyTuo() {
  sound(46);
  if (takeAllOff(SingtonData::getInstance(), ht)) after();
}

void HeroEquip::closePool() {
  act(eqPool, false), sound(26);
  // The compare popup opens from a pool cell, so it closes along with the pool.
  if (auto* h = eqIns2.get()) h->owner()->setActive(false);
}
void HeroEquip::closeIns() { act(eqIns1, false), sound(26); }

void HeroEquip::showEqInfo() {
  // The info panel is shown and hidden by position. eqInfoShown compares x and y with the shown
  // place and ignores z.
  if (eng::SceneObject* o = eq_info.get()) o->localPosition = onlinePos_eqInfo;
  sound(25);
}

void HeroEquip::hideEqInfo() {
  if (eng::SceneObject* o = eq_info.get()) o->localPosition = kOfflinePos;
}

bool HeroEquip::eqInfoShown() const {
  const eng::SceneObject* o = eq_info.get();
  return o && o->localPosition.x == onlinePos_eqInfo.x && o->localPosition.y == onlinePos_eqInfo.y;
}

void HeroEquip::AreMakeEq() { sound(46); }
void HeroEquip::closePopups() {
  // Closes all three popups without a sound and leaves the info panel where it is.
  act(eqPool, false);
  act(eqIns1, false);
  if (auto* h = eqIns2.get()) h->owner()->setActive(false);
}
