/*
 * Shows one achievement row and pays its diamonds. The row is drawn from a copy, but collecting
 * checks and changes the saved entry at index, so step 1 becomes 2 in the record itself and a
 * second click pays nothing.
 */
#include "economy/scoreBean.h"

#include "battle/effects/AudioManager.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "economy/scoreMgr.h"
#include "engine/world.h"

namespace {
void sound(int id) {
  if (auto* o = eng::world().findWithTag(GameData::tagAudio))
    if (auto* a = o->get<AudioManager>()) a->playEffct(id);
}
}  // namespace

const std::string& scoreBean::cupSprite(int zuan) {
  return zuan == 100 ? GameData::posCupTong : zuan == 200 ? GameData::posCupYin : GameData::posCupJin;
}

void scoreBean::initByData(const scoreData& dt) {
  sdt = dt;
  row.show(CommonSet::getScoreShwo(dt.id), dt.fishNum, dt.needNum, dt.step);
  if (txtZuan) txtZuan->text = std::to_string(dt.zuan);
  if (logo) logo->sprite = cupSprite(dt.zuan);
  if (dt.step == 1)
    if (auto* m = jobBase.get()) m->ifshowTan = true;
}

void scoreBean::clBtnGet() {
  sound(26);
  SingtonData& sd = SingtonData::getInstance();
  auto& ls = sd.mysaveData.lsScore;
  if (index < 0 || index >= int(ls.size()) || ls[size_t(index)].step != 1) return;
  sound(71);
  // A reference, not a copy: setting step below has to reach the list that is saved.
  scoreData& s = ls[size_t(index)];
  sd.mysaveData.setZuan(s.zuan);
  s.step = 2;
  initByData(s);
  sd.SaveMyData();
  if (auto* m = jobBase.get()) m->showGetUI(s.zuan);
}
