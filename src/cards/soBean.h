#pragma once
// One choice card of the bonus offer: the bonus's group pictures, name and
// description; a tap picks it.
#include "data/GameData.h"
#include "engine/component.h"
#include "engine/object.h"

class sanOneMgr;

class soBean : public eng::Component {
 public:
  int soID = 0;
  eng::Ref<eng::SceneObject> titil;    // title image; its texts "gong", "fang", "fu" carry the name
  eng::Ref<eng::SceneObject> logo;     // group icon
  eng::Ref<eng::SceneObject> herShow;  // description text
  GameData::SanOneType soType = GameData::SanOneType::gong;

  void initById(int id);
  // The tap handler.
  void clThis();
  // Title and icon sprites of a group.
  static const char* titleSprite(GameData::SanOneType t);
  static const char* iconSprite(GameData::SanOneType t);

 private:
  sanOneMgr* smr();
};
