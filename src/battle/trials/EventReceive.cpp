/*
 * Writes a skill record's sender, message, id and damage to the debug log, then both positions; a
 * null sender or record logs nothing.
 */
#include "battle/trials/EventReceive.h"

#include "platform/log.h"

void EventReceive::TestFunc(eng::SceneObject* sender, const AttackArgsPtr& e) {
  if (!sender || !e) return;
  plat::logDebug("游戏对象是：", sender->name, ";消息是：“", e->message, "”，消息ID为：", e->skill_ID, "攻击力",
                 e->skill_damage);
  Vector3 me = owner()->position(), him = sender->position();
  plat::logDebug("此时位置：", me.x, ",", me.y);
  plat::logDebug("敌人位置：", him.x, ",", him.y);
}
