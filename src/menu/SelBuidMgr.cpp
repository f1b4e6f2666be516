/*
 * Keeps the five building slots of the loadout and sells the locked ones. A click on an open slot
 * stores it in selRank and fills the chooser from current stock; the picked entry is then looked
 * up in that same stored list and written into ids. Stock is checked again when a card is placed,
 * when the panel opens and when the battle list is built, because ids outlives changes in stock.
 * Slot numbers count from 1, array positions from 0.
 */
#include "menu/SelBuidMgr.h"

#include <string>

#include "battle/effects/AudioManager.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {
constexpr int kPrice[3] = {200, 400, 600};
void setText(eng::SceneObject* o, const std::string& s) {
  if (auto* t = o ? o->getInChildren<eng::Text>(true) : nullptr) t->text = s;
}
void sound(int id) {
  if (auto* o = eng::world().findWithTag(GameData::tagAudio))
    if (auto* a = o->get<AudioManager>()) a->playEffct(id);
}
}  // namespace

bool SelBuidMgr::slotOpen(const SaveData& s, int slot) {
  if (slot == 1 || slot == 2) return true;
  return slot == 3 ? s.lockPosBd3 : slot == 4 ? s.lockPosBd4 : slot == 5 ? s.lockPosBd5 : false;
}

bool SelBuidMgr::buySlot(SaveData& s, int slot) {
  // Slot 3 passes the order test at once because slot 2 is always open. Slot 4 needs slot 3 bought
  // and costs kPrice[1], 400.
  if (slot < 3 || slot > 5 || slotOpen(s, slot) || !slotOpen(s, slot - 1)) return false;
  const int price = kPrice[slot - 3];
  if (s.getZuan() < price) return false;
  // The price goes in as a negative change, not as a new balance.
  s.setZuan(-price);
  (slot == 3 ? s.lockPosBd3 : slot == 4 ? s.lockPosBd4 : s.lockPosBd5) = true;
  return true;
}

std::vector<int> SelBuidMgr::stocked() {
  SingtonData& sd = SingtonData::getInstance();
  std::vector<int> out;
  for (int id = 1; id <= 19; ++id)
    if (sd.sCardObj(id).yesBuid > 0) out.push_back(id);
  return out;
}

void SelBuidMgr::clPosBuid(int rank) {
  sound(26);
  if (!slotOpen(SingtonData::getInstance().mysaveData, rank)) return;
  selRank = rank;
  lsBuidIds = stocked();
  SingtonData& sd = SingtonData::getInstance();
  for (size_t k = 0; k < lsBuids.size(); ++k) {
    eng::SceneObject* e = lsBuids[k].get();
    if (!e) continue;
    // Entries beyond the stocked cards are switched off, so leftovers from a longer list do not
    // show.
    e->setActive(k < lsBuidIds.size());
    if (k >= lsBuidIds.size()) continue;
    const int id = lsBuidIds[k];
    if (auto* img = e->get<eng::Image>()) img->sprite = CommonSet::getCardLogo(id);
    setText(e, "Lv." + std::to_string(sd.sCardObj(id).lv) + " x" + std::to_string(sd.sCardObj(id).yesBuid));
  }
  if (showBuid) showBuid->setActive(true);
}

void SelBuidMgr::pickEntry(int k) {
  sound(26);
  // An index outside the list places nothing, but the chooser still closes.
  if (k >= 0 && size_t(k) < lsBuidIds.size()) setBySel(lsBuidIds[size_t(k)]);
  if (showBuid) showBuid->setActive(false);
}

void SelBuidMgr::setBySel(int id) {
  if (selRank < 1 || selRank > 5 || SingtonData::getInstance().sCardObj(id).yesBuid <= 0) return;
  // Clearing comes before writing, so a card sits in one slot at most. With ids 4, 7, 0, 0, 0 and
  // slot 2 selected, picking 4 gives 0, 4, 0, 0, 0.
  for (int& s : ids)
    if (s == id) s = 0;
  ids[size_t(selRank - 1)] = id;
  draw();
}

void SelBuidMgr::clLock(int slot) {
  SingtonData& sd = SingtonData::getInstance();
  if (!buySlot(sd.mysaveData, slot)) return;
  // buySlot changes only the data in memory; the purchase is stored here.
  sd.SaveMyData();
  draw();
}

void SelBuidMgr::doInit() {
  SingtonData& sd = SingtonData::getInstance();
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] != 0 && (sd.sCardObj(ids[i]).yesBuid <= 0 || !slotOpen(sd.mysaveData, int(i) + 1))) ids[i] = 0;
  if (showBuid) showBuid->setActive(false);
  draw();
}

void SelBuidMgr::setBdCfg(std::vector<int>& out) const {
  SingtonData& sd = SingtonData::getInstance();
  for (int id : ids)
    if (id != 0 && sd.sCardObj(id).yesBuid > 0) out.push_back(id);  // a card out of stock is skipped
}

void SelBuidMgr::draw() {
  SingtonData& sd = SingtonData::getInstance();
  for (size_t i = 0; i < ids.size(); ++i) {
    eng::SceneObject* b = lsBtnBuid[i].get();
    if (!b) continue;
    const int id = ids[i];
    if (auto* img = b->get<eng::Image>()) img->sprite = id ? CommonSet::getCardLogo(id) : GameData::logoPosAdd;
    setText(b, id ? "Lv." + std::to_string(sd.sCardObj(id).lv) + " x" + std::to_string(sd.sCardObj(id).yesBuid) : "");
  }
  const SaveData& s = sd.mysaveData;
  for (int slot = 3; slot <= 5; ++slot) {
    eng::SceneObject* l = btnLock[size_t(slot - 3)].get();
    if (!l) continue;
    l->setActive(!slotOpen(s, slot));
    // Only the next slot in order shows its price; one whose predecessor is closed shows the plain
    // locked text.
    const bool next = slotOpen(s, slot - 1);
    setText(l, next ? std::to_string(kPrice[slot - 3]) + "钻石解锁" : "未解锁");
  }
}
