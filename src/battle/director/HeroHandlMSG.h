#pragma once
// The message router on every friendly unit's object: passes commands, reads,
// writes and monster hits to the unit's class by the object's tag.
#include "battle/records/EnemyAttackEventArgs.h"
#include "engine/component.h"

class HeroBase;

class HeroHandlMSG : public eng::Component {
 public:
  void todoByMSG(int msgID);
  void todoByType(int msgID, int lv);
  int getHeroIns(int which);
  bool getHeroBollIns(int which);
  void setHeroIns(int which, int num);
  void BeDam(eng::SceneObject* sender, const EnemyArgsPtr& e);
  // On the field: a hero or soldier while online, the little dragon while its
  // time lasts; a unit of another kind counts as there.
  bool onField() const;
  void beFocus() {}
  void missFocus() {}

 private:
  HeroBase* unit() const;
};
