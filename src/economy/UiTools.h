#pragma once
// UiTools: on the menu object "uiTools". Turns a watched rewarded video into
// the reward of the screen that asked (types 1 to 9) and makes a few menu
// effects from templates. Screens add their reward handlers to the registry.
#include <functional>
#include <map>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

class UiTools : public eng::Component {
 public:
  // The screen objects the reward handlers act on.
  eng::Ref<eng::SceneObject> wcf, shop, xuyuan, qian, skup;

  // A reward handler acts on the screen it belongs to, found through `tools`.
  using RewardHandler = std::function<void(UiTools& tools)>;
  // Types 1 to 9 (1 sweep, 2 special offer, 3 daily goods, 4 blessing box,
  // 5 shop box, 6 extra box items, 7 make-up sign-in, 8 free skill level,
  // 9 doubled sign-in). A later call replaces the earlier handler.
  static void setRewardHandler(int type, RewardHandler fn);
  static void clearRewardHandlers();  // tests
  static bool hasRewardHandler(int type);

  void start() override;

  // Saves, then grants reward `type` through its handler. Returns false when
  // nothing was granted: a type outside 1 to 9, or one no screen handles yet.
  bool dobyReward(int type);

  // The menu effect `type` (1 "xian", 2-4 "upEff", 30 "paoGold_6", 31-35
  // "paoGold_1".."paoGold_5"), unparented, or null for any other number.
  eng::SceneObject* getEffct(int type);
  // Template names of the effects, in the order getEffct knows them.
  static std::string effectTemplate(int type);

 private:
  static std::map<int, RewardHandler>& handlers();
};
