/*
 * Keeps one forge tile in step with the save data and passes a press on to ZhuzaoMgr::clEquip.
 */
#include "menu/EquipBean.h"

#include "battle/effects/AudioManager.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/tween.h"
#include "menu/ZhuzaoMgr.h"

void EquipBean::start() { eqType = CommonSet::equipType(id); }

void EquipBean::resetShow(int selected) {
  SingtonData& sd = SingtonData::getInstance();
  ifHong = ZhuzaoMgr::forgeableOnce(sd, id);
  if (auto* y = yuan.get()) y->setActive(ifHong);
  if (auto* k = kuang.get()) k->setActive(selected == id);
  if (auto* t = num.get()) t->text = "x" + std::to_string(ZhuzaoMgr::equipStock(sd, id));
}

void EquipBean::onPress() {
  if (auto* a = AudioManager::audiomanger.get()) a->playEffct(26);
  // The scale goes back to one before the punch, so a press during a running punch does not start
  // from a half-scaled tile.
  owner()->localScale = {1, 1, 1};
  eng::tw::punchScale(owner(), {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
  if (auto* z = zhuzMgr.get()) z->clEquip(id);
}
