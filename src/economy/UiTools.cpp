/*
 * Keeps one shared table from reward type to handler and runs the matching handler when a video
 * has earned its reward. Rewards that gomore collected while it found no UiTools go from start
 * through the same dobyReward path. The effect methods are separate: they turn a number into a
 * template name and an instance of it.
 */
#include "economy/UiTools.h"

#include <utility>
#include <vector>

#include "data/SingtonData.h"
#include "economy/gomore.h"
#include "engine/world.h"
#include "platform/log.h"

std::map<int, UiTools::RewardHandler>& UiTools::handlers() {
  static std::map<int, RewardHandler> h;
  return h;
}

void UiTools::setRewardHandler(int type, RewardHandler fn) { handlers()[type] = std::move(fn); }
void UiTools::clearRewardHandlers() { handlers().clear(); }
bool UiTools::hasRewardHandler(int type) { return handlers().count(type) > 0; }

void UiTools::start() {
  gomore* g = gomore::Instance.get();
  if (!g) return;
  g->loadExVedioHeng();
  // Rewards a video earned while the menu was not there.
  std::vector<int> kept;
  // The list is emptied before any handler runs, so a reward added meanwhile stays there for the
  // next start.
  kept.swap(g->pendingRewards);
  for (int type : kept) dobyReward(type);
}

bool UiTools::dobyReward(int type) {
  SingtonData::getInstance().SaveMyData();
  if (type < 1 || type > 9) {
    plat::logWarn("video reward type ", type, " grants nothing");
    return false;
  }
  auto it = handlers().find(type);
  if (it == handlers().end() || !it->second) {
    plat::logInfo("video reward type ", type, " has no screen to grant it yet");
    return false;
  }
  it->second(*this);
  return true;
}

std::string UiTools::effectTemplate(int type) {
  switch (type) {
    case 1: return "xian";
    case 2: return "upEff";
    case 3: return "upEff3";
    case 4: return "upEff4";
    case 30: return "paoGold_6";
    case 31: case 32: case 33: case 34: case 35: return "paoGold_" + std::to_string(type - 30);
    default: return {};
  }
}

eng::SceneObject* UiTools::getEffct(int type) {
  std::string templ = effectTemplate(type);
  if (templ.empty() || !eng::world().hasTemplate(templ)) return nullptr;
  auto* o = eng::world().instantiate(templ);
  // Types 2 to 4 share one object name although their templates differ: type 3 is made from upEff3
  // and named upEff.
  o->name = (type >= 2 && type <= 4) ? "upEff" : templ;
  return o;
}
