/*
 * Leads the knight to a point and then lets the battle begin. The tap sets ifmoving and orders the
 * walk, or leaves the order pending until the knight is online; update then polls the distance and
 * calls arrive. If no living knight is found, at the tap or later, arrival is assumed, so the
 * waves still start.
 */
#include "tutorial/TeachMv.h"

#include <cmath>

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/AudioManager.h"
#include "battle/hud/UIManager.h"
#include "data/SingtonData.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"
#include "tutorial/teach_knight.h"

void TeachMv::start() { thisPos = kWalkTo; }

void TeachMv::clQuan() {
  ifmoving = true;
  HeroBase* k = teach::findKnight();
  if (!k) return arrive();  // nothing to walk: play on
  // Still in its summon, which ends in standing: the order waits for the field.
  orderPending_ = !k->isOnline;
  if (!orderPending_) k->auMoveto(thisPos);
}

void TeachMv::update() {
  if (!ifmoving) return;
  HeroBase* k = teach::findKnight();
  if (k && orderPending_ && k->isOnline) {
    orderPending_ = false;
    k->auMoveto(thisPos);
  }
  if (k) {
    const Vector3 p = k->obj().position();
    // From (0.8, 1) to (2.4, 0) the distance is about 1.89, so the walk goes on; at (1.9, 0.5) it
    // is about 0.71 and counts as arrived.
    if (std::hypot(p.x - thisPos.x, p.y - thisPos.y) >= 1) return;
  }
  arrive();
}

void TeachMv::arrive() {
  // Cleared first, so update stops polling and one tap starts the waves once.
  ifmoving = false;
  if (SpawnManager* sp = battle::spawnMgr()) sp->startGuaiUp();
  SingtonData& d = SingtonData::getInstance();
  d.mysaveData.ifTeach2 = false;
  d.SaveMyData();
  if (auto* p = teachPanl.get()) p->setActive(false);
  if (AudioManager* a = battle::sound()) a->playEff2(1);
  if (d.mysaveData.ifTeachBatl)
    if (UIManager* u = UIManager::GetInstance()) u->delayShowBatl();
}
