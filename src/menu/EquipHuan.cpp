/*
 * Fills both halves of the compare popup through one routine and hands the accepted candidate to
 * HeroEquip::clTihuan, which makes the swap.
 */
#include "menu/EquipHuan.h"

#include "battle/effects/AudioManager.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "menu/HeroEquip.h"

namespace {
void set(const EquipHuan::TxtRef& t, const std::string& s) {
  if (auto* x = t.get()) x->text = s;
}

// References to the widgets of one half. showEquip binds them by position, so the member order
// must match its brace lists.
struct Side {
  const EquipHuan::TxtRef &name, &txt1, &txt2, &stName, &st1, &st2, &st3;
  const EquipHuan::ObjRef &logo, &suit;
};

void fill(const Side& s, int id) {
  SingtonData& sd = SingtonData::getInstance();
  set(s.name, sd.getEquipData(id, 1));
  if (auto* img = s.logo ? s.logo->get<eng::Image>() : nullptr) img->sprite = CommonSet::getEquipLogo(id);
  const auto v = HeroEquip::valueLines(sd, id, "生命+");
  set(s.txt1, v.first);
  set(s.txt2, v.second);
  // Null means the piece has no suit text: the node is hidden and its texts are left alone.
  // Otherwise entry 2 replaces entry 1 for a piece whose column 7 reads 法术攻击.
  const std::vector<std::string>* lines = HeroEquip::suitLines(id);
  if (auto* n = s.suit.get()) n->setActive(lines != nullptr);
  if (!lines) return;
  set(s.stName, (*lines)[0]);
  set(s.st1, (*lines)[sd.getEquipData(id, 7) == "法术攻击" ? 2 : 1]);
  set(s.st2, (*lines)[3]);
  set(s.st3, (*lines)[4]);
}
}  // namespace

void EquipHuan::setByPar(int candidate, int worn) {
  owner()->setActive(true);
  showEquip(candidate, worn);
}

void EquipHuan::showEquip(int candidate, int worn) {
  id = candidate;
  idOld = worn;
  fill({insName, insTxt1, insTxt2, stName, stIns1, stIns2, stIns3, insLogo, nodeSuit}, idOld);
  fill({insName2, insTxt1_2, insTxt2_2, stName2, stIns1_2, stIns2_2, stIns3_2, insLogo2, nodeSuit2}, id);
}

void EquipHuan::clHuan() {
  if (auto* e = uim.get()) e->clTihuan(id);
}

void EquipHuan::close() {
  owner()->setActive(false);
  if (auto* a = AudioManager::audiomanger.get()) a->playEffct(26);
}
