#pragma once
// A tower on the tower base (toweCtrl = tower control): fires at a monster
// within 20 units once a period; the kind (tt) comes from its template.
#include <vector>

#include "battle/records/AttackEventArgs.h"
#include "data/GameData.h"
#include "data/Vec.h"
#include "engine/component.h"
#include "engine/object.h"

class ToweCtrl : public eng::Component {
 public:
  bool isMagic = false;
  GameData::HeroType ht = GameData::HeroType::Card_tower;
  GameData::TowerType tt = GameData::TowerType::jianta;
  GameData::NpcTp nt = GameData::NpcTp::tower;
  int cdID = 7;  // the tower card
  int gong = 0;  // the card's attack at its saved level
  float gongtimer = 0, gong_cd = 0.4f;
  float gongRange = 20;
  eng::Ref<eng::SceneObject> targetObj;
  float xuanzh = 0;  // the crossbow's aim, degrees
  Vector2 _dir;
  bool istoRight = false;
  std::vector<eng::Ref<eng::SceneObject>> lsInEye, lsnoLk, lslock;

  // Period, magic flag and card of a tower kind.
  static void kindValues(GameData::TowerType t, float& period, bool& magic, int& card);

  void start() override;
  void update() override;
  eng::SceneObject* getTar();
  std::shared_ptr<AttackEventArgs> getNowArgs(int ski_Id, eng::SceneObject* traget, int dam);
  void castAttack();
};
