/*
 * Fills a buff record in one of three ways, each looking up the broad type and one subtype from
 * the id. The subtypes of the other two kinds keep their earlier values, so they mean nothing for
 * this buff.
 */
#include "battle/records/BuffBean.h"

#include "data/CommonSet.h"

void BuffBean::initCtrl(int32_t _id, bool ifgo, float gt) {
  id = _id;
  buffTp = CommonSet::getBtp(_id);
  ctrlType = CommonSet::getCtrlTp(_id);
  goTime = gt;
  isGoing = ifgo;
  timer = 0;
}

void BuffBean::initIns(int32_t _id, bool ifgo, float gt, bool isAdd, bool isPer, float _ins, float pertmm,
                       int32_t damOnce) {
  id = _id;
  buffTp = CommonSet::getBtp(_id);
  insType = CommonSet::getInsTp(_id);
  goTime = gt;
  ins = _ins;
  perTm = pertmm;
  onceDam = damOnce;
  isGoing = ifgo;
  isInsAdd = isAdd;
  isInsPer = isPer;
  timer = 0;
  pertimer = 0;
}

void BuffBean::initOther(int32_t _id, bool ifgo, float gt) {
  id = _id;
  buffTp = CommonSet::getBtp(_id);
  othType = CommonSet::getOtherTp(_id);
  goTime = gt;
  isGoing = ifgo;
  timer = 0;
}
